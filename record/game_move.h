// Playing a game move: the one procedure behind the user's move, the computer's, the book's and
// replay, and the start of a new game.
#pragma once

#include <cstdint>
#include <string>

namespace record {

// HistoryIndex when the book's error text was written over the opening line, or -1 for none.
// The computer's move that follows leaves the text readable; the next game move clears it and
// shows the opening line again.
extern std::int16_t BookErrorAt;

// After game move MoveStack[m] was made on the board: the move list, the printer log, the
// GameRecord with the board's squares, the click and the draw tests, the move text and the
// opening line. 1 played; 0 past a full record, where the move is taken back again.
int PlayGameMove(int m);
// A move as two square names in capitals (E2E4, E7E8S) played as a game move: 1 played, 0 refused
// (no such move, the own king left attacked, or the GameRecord full).
std::int16_t PlayMoveText(const std::string& text);
// A move typed into the command field: the two squares as PlayMoveText takes them, else SAN in
// any case with English or German letters that names exactly one legal move (Nf3, Sf3, exd5,
// O-O). 1 played, 0 refused.
std::int16_t PlayTypedMove(const std::string& text);
// Records game move MoveStack[m], redraws its squares, clicks and tests the draws, showing what
// ended the game in the result line. 1 recorded, 0 taken back.
int RecordAndCheckDraw(int m);
void ShowOpeningLine();  // the game's first six half-moves in the information panel
// A new game: the book closed, every game state reset and the panels that show it drawn.
void StartNewGame();

}  // namespace record
