// Title screen, title bar, information panel, clock panel, command field and the whole screen.
#pragma once

#include <string>

namespace screen {

inline constexpr char VersionText[] = ROCHADIX_VERSION;  // from the build
inline constexpr char VersionYear[] = ROCHADIX_YEAR;

extern bool InfoOn;  // the search's information is shown ("INFO")

void TitleScreen(const std::string& version, const std::string& notice);  // returns after a key
void DrawTitleBar();
void DrawInfoPanel();
void ClearSearchInfo();
void DrawClockPanel();
void ShowClocks();  // both clock totals in their fields
void DrawSideMarker();
void DrawCommandField();
void ShowMessage(const std::string& text);  // a refusal or a failed write, in its own row
void RedrawScreen();  // all but the level text, which the engine writes (engine::ShowLevel)

}  // namespace screen
