// The depth and time dialogs in the command field.
#pragma once

#include <cstdint>

namespace screen {

// A number typed into the command field at column; min..max, or min - 1 when the input ends
// (the window closed) before one was entered.
std::int32_t ReadNumber(std::uint8_t column, std::int32_t min, std::int32_t max);
void AskDepth();
void AskFixedTime();
void AskAverageTime();

}  // namespace screen
