// Stand-ins until the screen lands; each goes when its real definition arrives.
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "screen/panels.h"

namespace screen {
// The same names are defined in screen/panels.cpp, screen/menu.cpp and screen/piece_images.cpp; a
// program links either these or those, since two definitions clash.
bool ThickBevel = true;
void Panel(int, int, int, int) {}
void TextField(int, int, int, int, const std::string&, std::uint8_t, std::uint8_t) {}
void ColourTextField(int, int, int, int, const std::string&, int, std::uint8_t) {}
void ShowTime(int, int, int, int, std::int32_t, std::uint8_t, std::uint8_t) {}
// 1 is what LoadPieceImagesFrom returns on success and 0 on refusal, so a caller testing for 0
// goes on, with PieceImages left unfilled.
int LoadPieceImages() { return 1; }
void DrawBoardBase() {}
void DrawCoordinates() {}
void DrawAllPieces() {}
void DrawEmptySquare(rules::Square) {}
void DrawPieceSquare(rules::Square) {}
bool SquareIsDark(int, int) { return false; }
void ShadowText(int, int, const std::string&, bool) {}
void TitleScreen(const std::string&, const std::string&) {}
void DrawTitleBar() {}
void DrawInfoPanel() {}
void ClearSearchInfo() {}
void DrawClockPanel() {}
void DrawSideMarker() {}
void DrawCommandField() {}
void ShowLevel() {}
void RedrawScreen() {}
void DrawMenu() {}
void DrawMenuItem(std::uint8_t) {}
}  // namespace screen
