// Code page 437 and Unicode, for the console and the window's text input.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

char32_t Cp437ToUnicode(std::uint8_t code);
int UnicodeToCp437(char32_t c);  // the code, or -1 when code page 437 has no such letter
char32_t NextCodePoint(const unsigned char*& p);   // one UTF-8 sequence; U+FFFD when broken
std::string Utf8ToCp437(const std::string& text);  // letters code page 437 lacks are dropped

}  // namespace platform
