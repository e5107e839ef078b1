// Code page 437 and Unicode, for the console and the window's text input.
#pragma once

#include <cstdint>

namespace platform {

char32_t Cp437ToUnicode(std::uint8_t code);
int UnicodeToCp437(char32_t c);  // the code, or -1 when code page 437 has no such letter

}  // namespace platform
