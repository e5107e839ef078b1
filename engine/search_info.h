// The information panel's texts for the search: scores, window, nodes, root move, best line.
#pragma once

#include <cstdint>

namespace engine {

// The text of score s (the mover's view) into a text field: "Matt", "Matt in k" or pawns.
void ShowScore(std::int16_t s, int x0, int y0, int c, int r, std::uint8_t style, std::uint8_t w);

}  // namespace engine
