// Title screen, title bar, information panel, clock panel, command field and the whole screen.
#pragma once

#include <string>

namespace screen {

inline constexpr char ProgramName[] = "Rochadix";
inline constexpr char VersionText[] = ROCHADIX_VERSION;  // from the build
inline constexpr char VersionYear[] = ROCHADIX_YEAR;

void TitleScreen(const std::string& version, const std::string& notice);  // returns after a key
void DrawTitleBar();
void DrawInfoPanel();
void ClearSearchInfo();
void DrawClockPanel();
void ShowClocks();  // both clock totals in their fields
void DrawSideMarker();
void DrawCommandField();
void ShowLevel();
std::string LevelText();                    // the level as the information panel names it
void ShowMessage(const std::string& text);  // a refusal or a failed write, in its own row
void RedrawScreen();

}  // namespace screen
