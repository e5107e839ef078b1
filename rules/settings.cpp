/*
 * The settings live here as plain globals, zero, false or empty until SetSettingDefaults runs; its
 * default is fixed time at 1500 hundredths, 15 seconds, while a zero LevelMode would mean fixed
 * depth.
 */
#include "rules/settings.h"

namespace rules {

bool SoundOn;
bool ShowCoordinates;
bool BoardRotated;
bool BookEnabled;
bool InfoOn;
std::int16_t PrinterOn;
std::int16_t ComputerOff;
std::uint8_t LevelMode;
std::int16_t SearchDepth;
std::int32_t MoveTime;
std::string BookFileName;

void SetSettingDefaults() {
    SoundOn = true;
    ShowCoordinates = true;
    BoardRotated = false;
    BookEnabled = true;
    InfoOn = true;
    PrinterOn = 0;
    ComputerOff = 0;
    LevelMode = LevelFixedTime;
    SearchDepth = 30;
    MoveTime = 1500;
    BookFileName = "tunier.fbk";
}

}  // namespace rules
