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
void DrawSideMarker();
void DrawCommandField();
void ShowLevel();
void RedrawScreen();

}  // namespace screen
