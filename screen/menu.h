// The menu column; each toggle shows the action of its next click.
#pragma once

#include <cstdint>

namespace screen {

// Settings whose meaning lies above the screen but which the menu shows: they live here, where
// the menu can read them; the shell, the printer log and the book read and switch them.
extern std::int16_t ComputerOff;  // 1: the computer moves only on request ("MZ")
extern std::int16_t PrinterOn;    // 0 or 1: every game move is printed    ("DR")
extern bool BookEnabled;          // the computer asks the book first      ("BUCHAN", "BUCHAUS")

// The items by their row; rows 11 to 14 are blank.
inline constexpr std::uint8_t NewGameItem = 1;
inline constexpr std::uint8_t ComputerItem = 2;
inline constexpr std::uint8_t ThinkItem = 3;
inline constexpr std::uint8_t CoordinatesItem = 4;
inline constexpr std::uint8_t TurnBoardItem = 5;
inline constexpr std::uint8_t SoundItem = 6;
inline constexpr std::uint8_t PrinterItem = 7;
inline constexpr std::uint8_t PrintPositionItem = 8;
inline constexpr std::uint8_t BookItem = 9;
inline constexpr std::uint8_t ChooseBookItem = 10;
inline constexpr std::uint8_t InfoItem = 15;

void DrawMenu();
void DrawMenuItem(std::uint8_t n);  // 1..15; 11..14 and any other n draw nothing

}  // namespace screen
