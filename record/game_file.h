// The game file: every game appended as PGN when it ends, when a new one starts and when the
// program ends, as long as it holds a half-move that is not in a file yet.
#pragma once

#include <string>

namespace record {

inline constexpr char DefaultGamesFile[] = "partien.pgn";

extern std::string GamesFile;  // where games go; empty: games are not kept (tests, tools)

void ResetGameFile();  // nothing kept, no file
void UseGamesFile();   // $ROCHADIX_GAMES, else partien.pgn in the current directory
void GameStarted();    // a new game or a set-up position: nothing of it is in a file
void GameLoaded();     // a game read from a file: its half-moves are kept there already
// Appends the game when it has a half-move not in a file yet: 1 kept (or nothing to keep),
// 0 the write failed, which the information panel, the error bell and stderr tell.
int KeepGame();
void KeepEndedGame();  // KeepGame once the game has ended (mate, stalemate, draw, too long)

}  // namespace record
