// Beeps through the speaker; silent while SoundOn is false.
#pragma once

#include <cstdint>

namespace devices {

extern bool SoundOn;  // beeps sound ("TON")

inline constexpr std::uint8_t BeepError = 0;  // the bell; returns at once
inline constexpr std::uint8_t BeepClick = 5;  // a played move: 800 Hz 30 ms, then 25 Hz 10 ms

void Beep(std::uint8_t kind);

}  // namespace devices
