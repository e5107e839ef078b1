// Recording a game move in the GameRecord, and the draw rules.
#pragma once

#include <cstdint>

namespace rules {

// What ended the game after a game move; the first that holds, in this order.
enum class GameEnd : std::int16_t { None, FiftyMoves, Repetition, DeadPosition, TooLong };

// After game move MoveStack[m] was made: 1 recorded in the GameRecord; 0 past a full record,
// where the move is taken back again and the game ends as too long.
int RecordGameMove(int m);
// After a recorded game move: the fifty-move rule, a threefold repetition, a dead position and
// the full record (500 half-moves); what holds first ends the game.
GameEnd TestDraws();
// Neither side can mate: kings alone, one knight or bishop, or one bishop each on one colour.
bool DeadPosition();

}  // namespace rules
