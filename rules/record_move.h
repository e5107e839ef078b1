// Recording a game move in the GameRecord, redrawing its squares, and the draw rules.
#pragma once

#include <cstdint>

namespace rules {

// After game move MoveStack[m] was made: record it, redraw, beep, test the draws. A full record
// (500 half-moves) ends the game as "Partie zu lang".
void RecordAndCheckDraw(std::int16_t dx, std::int16_t dy, int m);
// Neither side can mate: kings alone, one knight or bishop, or one bishop each on one colour.
bool DeadPosition();

}  // namespace rules
