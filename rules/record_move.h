// Recording a game move in the GameRecord, redrawing its squares, and the draw rules.
#pragma once

#include <cstdint>

namespace rules {

void RecordAndCheckDraw(std::int16_t dx, std::int16_t dy, int m);

}  // namespace rules
