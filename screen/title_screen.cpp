#include "platform/keyboard.h"
#include "platform/program_name.h"
#include "platform/surface.h"
#include "platform/text_catalog.h"
#include "screen/info_panels.h"
#include "screen/layout.h"

namespace screen {

namespace {

// The title screen's lines are drawn centred in the stroke font, some 15 pixels a letter: their
// width is what fits the 640-pixel screen.
// TRANSLATORS: width 40, the title screen's last line in large letters
inline constexpr char CreditText[] = N_("Schach gegen den Computer");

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
    // TRANSLATORS: width 30, the title screen's version line in large letters: the version
    // number, then its year (" - 2026")
    const char* versionLine = platform::Tr("Version %s%s");
    TitleLine(TitleVersionY, 3, platform::LightGray,
              platform::Format(versionLine, version.c_str(), notice.c_str()));
    TitleLine(TitleCreditY, 3, platform::LightRed, platform::Tr(CreditText));
    if (platform::ReadKey() == 0) {
        platform::ReadKey();
    }
}

}  // namespace screen
