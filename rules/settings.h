// The user's settings: set to their defaults at start-up, changed only by commands.
#pragma once

#include <cstdint>
#include <string>

namespace rules {

inline constexpr std::uint8_t LevelFixedDepth = 0;
inline constexpr std::uint8_t LevelFixedTime = 1;
inline constexpr std::uint8_t LevelAverageTime = 2;
inline constexpr std::uint8_t LevelAnalysis = 3;

extern bool SoundOn;              // beeps sound                           ("TON")
extern bool ShowCoordinates;      // file letters and rank digits drawn     ("KA")
extern bool BoardRotated;         // black at the bottom                    ("BD")
extern bool BookEnabled;          // the computer asks the book first      ("BUCHAN", "BUCHAUS")
extern bool InfoOn;               // search information shown              ("INFO")
extern std::int16_t PrinterOn;    // 0 or 1: every game move is printed    ("DR")
extern std::int16_t ComputerOff;  // 1: the computer moves only on request ("MZ")
extern std::uint8_t LevelMode;    // LevelFixedDepth .. LevelAnalysis
extern std::int16_t SearchDepth;  // depth limit of the search, at most 30
extern std::int32_t MoveTime;     // hundredths of a second for the two time modes
extern std::string BookFileName;  // the book the computer uses                ("WB")

void SetSettingDefaults();  // every setting of the table to its default

}  // namespace rules
