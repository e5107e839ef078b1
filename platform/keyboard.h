// The keyboard as the PC delivered it: bytes, an extended key as 0 and then its scan code.
#pragma once

#include <cstdint>

namespace platform {

bool KeyPressed();  // a key is waiting
// The next key; waits (sleeping) when none is waiting. When input has ended (the headless
// script is used up, the window was closed) it returns 0 at once, so waiting loops end.
std::uint8_t ReadKey();

}  // namespace platform
