#include "platform/keyboard.h"
#include "platform/program_name.h"
#include "platform/surface.h"
#include "screen/info_panels.h"
#include "screen/layout.h"

namespace screen {

namespace {

inline constexpr char CreditText[] = "Schach gegen den Computer";

void TitleLine(int y, int size, int colour, const std::string& text) {
    platform::SetTextStyle(platform::TriplexFont, size);
    platform::SetColor(colour);
    platform::OutTextXY(platform::GetMaxX() / 2, y, text);
}

}  // namespace

// The key read gives 0 when the window is closed or the input has ended, so that ends it too.
void TitleScreen(const std::string& version, const std::string& notice) {
    platform::ClearDevice();
    platform::SetFillColor(platform::Blue);
    platform::Bar(0, 0, platform::GetMaxX(), platform::GetMaxY());
    platform::SetTextJustify(platform::CenterText, platform::CenterText);
    TitleLine(TitleNameY, 10, platform::Yellow, platform::ProgramName);
    TitleLine(TitleVersionY, 3, platform::LightGray, "Version " + version + notice);
    TitleLine(TitleCreditY, 3, platform::LightRed, CreditText);
    if (platform::ReadKey() == 0) {
        platform::ReadKey();
    }
}

}  // namespace screen
