// Numbers asked for in the command field.
#pragma once

#include <cstdint>
#include <string>

namespace screen {

// A number typed into the command field at column; min..max, or min - 1 when the input ends
// (the window closed) before one was entered.
std::int32_t ReadNumber(std::uint8_t column, std::int32_t min, std::int32_t max);
// The prompt in the input strip, a number 1..max read after it, the strip cleared again:
// 1 with the number entered, 0 when the input ended first.
int AskNumber(const std::string& prompt, std::int32_t max, std::int32_t& number);
// AskNumber for a number min..max.
int AskNumberIn(const std::string& prompt, std::int32_t min, std::int32_t max,
                std::int32_t& number);

}  // namespace screen
