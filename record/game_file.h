// The game file: every game appended as PGN when it ends, when a new one starts and when the
// program ends, as long as it holds a half-move that is not in a file yet.
#pragma once

#include <string>

namespace record {

inline constexpr char DefaultGamesFile[] = "partien.pgn";

extern std::string GamesFile;  // where games go; empty: games are not kept (tests, tools)
// The next game read from a file counts as kept there; cleared for a game that only the page
// held, so that it reaches the game file once, when it ends, and not at every reload.
extern bool LoadedGameKept;

void ResetGameFile();  // nothing kept, no file
// $ROCHADIX_GAMES, else partien.pgn in the current directory; with $ROCHADIX_GAME_UNKEPT set
// the game given at start-up is one still to keep (the page's game of the last visit)
void UseGamesFile();
void GameStarted();  // a new game or a set-up position: nothing of it is in a file
void GameLoaded();   // a game read from a file: its half-moves are kept there already
// Appends the game when it has a half-move not in a file yet: 1 kept (or nothing to keep),
// 0 the write failed, which the information panel, the error bell and stderr tell.
int KeepGame();
void KeepEndedGame();  // KeepGame once the game has ended (mate, stalemate, draw, too long)

}  // namespace record
