// The depth and time dialogs in the command field.
#pragma once

#include <cstdint>

namespace screen {

std::int32_t ReadNumber(std::uint8_t column, std::int32_t min, std::int32_t max);
void AskDepth();
void AskFixedTime();
void AskAverageTime();

}  // namespace screen
