// A text longer than its field's room, as a translation may be, is cut with a mark in its last
// cell and never drawn over the field beside it.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "platform/surface.h"
#include "screen/layout.h"
#include "screen/panels.h"
#include "tests/screen/screen_test_support.h"

namespace {

constexpr char Mark = '\xAF';
constexpr int Neighbour = platform::Red;  // painted where the next field stands

struct CutCase {
    const char* Name;
    screen::Field Field;
    std::string Text;
    std::string Shown;  // what the field's cells read, the room's worth
    bool Coloured;      // drawn by ColourTextField, as the menu is
};

int Left(const screen::Field& f) {
    return f.Origin.X0 + screen::CellWidth * f.Column - 2;
}

int Top(const screen::Field& f) {
    return f.Origin.Y0 + screen::CellHeight * f.Row - 7;
}

// The panel's face under the field's row, and the neighbour's colour from the room's end on;
// the field's clearing spills three pixels, a glyph's blank margin, into it.
constexpr int ClearingSpill = 3;

void Paint(const screen::Field& f, int room) {
    const int right = Left(f) + screen::CellWidth * room;
    platform::SetFillColor(screen::PanelColour);
    platform::Bar(0, Top(f), platform::ScreenWidth - 1, Top(f) + 8);
    platform::SetFillColor(Neighbour);
    platform::Bar(right + ClearingSpill, Top(f), right + screen::CellWidth - 1, Top(f) + 8);
}

TEST(TextCut, ALongTextEndsWithTheMarkInsideItsRoom) {
    const CutCase cases[] = {
        {"message", screen::MessageField, "Game 3 is missing from " + std::string(70, 'x'),
         "Game 3 is missing from " + std::string(54, 'x') + Mark, false},
        {"label", screen::DepthLabel, "Search depth:", std::string("Searc") + Mark, false},
        {"menu toggle", screen::ComputerOffLine, "Computer off", std::string("Comput") + Mark,
         true},
        {"name", screen::WhiteNameField, "white player", std::string("white p") + Mark, false},
        {"fits exactly", screen::DepthLabel, "Depth:", "Depth:", false},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.Name);
        screen_test::FreshSurface();
        const int room = static_cast<int>(c.Shown.size());
        const int right = Left(c.Field) + screen::CellWidth * room;
        Paint(c.Field, room);
        if (c.Coloured) {
            screen::ColourTextField(c.Field, c.Text, platform::Blue);
        } else {
            screen::TextField(c.Field, c.Text, screen::StylePlain);
        }
        EXPECT_EQ(c.Shown, platform::ReadText(Left(c.Field), Top(c.Field), room));
        EXPECT_TRUE(screen_test::AllColour(right + ClearingSpill, Top(c.Field),
                                           right + screen::CellWidth - 1, Top(c.Field) + 8,
                                           Neighbour));
    }
}

// Where only a width is given, it is the room; the clocks are never cut.
TEST(TextCut, TheWidthIsTheRoomAndClocksStayWhole) {
    screen_test::FreshSurface();
    Paint(screen::MessageField, 1);
    Paint(screen::WhiteClockField, 1);
    screen::TextField(screen::InfoOrigin.X0, screen::InfoOrigin.Y0, 30, 3, "abcdefgh",
                      screen::StylePlain, 5);
    EXPECT_EQ(std::string("abcd") + Mark,
              platform::ReadText(screen::InfoOrigin.X0 + screen::CellWidth * 30 - 2,
                                 screen::InfoOrigin.Y0 + screen::CellHeight * 3 - 7, 5));
    screen::ShowTime(screen::WhiteClockField, 36000000, screen::StylePlain);
    EXPECT_EQ("100:00:00", screen_test::ReadField(screen::WhiteClockField, 9));
}

}  // namespace
