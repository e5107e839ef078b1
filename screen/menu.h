// The menu column; each toggle shows the action of its next click.
#pragma once

#include <cstdint>

namespace screen {

void DrawMenu();
void DrawMenuItem(std::uint8_t n);  // 1..15; 11..14 and any other n draw nothing

}  // namespace screen
