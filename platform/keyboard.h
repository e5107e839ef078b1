// The keyboard as the PC delivered it: bytes, an extended key as 0 and then its scan code.
#pragma once

#include <cstdint>

namespace platform {

bool KeyPressed();        // a key is waiting
std::uint8_t ReadKey();   // the next key; waits (sleeping) when none is waiting

}  // namespace platform
