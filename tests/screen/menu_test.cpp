/*
 * Draws the German menu on a headless surface and reads its texts and colours back from the
 * pixels. The fixture paints the whole menu under the default settings; the tests then read lines
 * through Shown or compare pixel copies that Area takes before and after a redraw. The toggles are
 * global settings, so the toggle test flips one, redraws that item and flips it back before it
 * goes on to the next.
 */
#include "screen/menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "devices/sound.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen_test_support.h"

namespace {

using screen_test::AllColour;
using screen_test::FieldText;

using screen::Rect;

// Copies the pixels row by row with both corners included, so two copies of one rectangle are
// equal only if every pixel matches.
std::vector<std::uint8_t> Area(Rect r) {
    std::vector<std::uint8_t> pixels;
    for (int y = r.Y1; y <= r.Y2; ++y) {
        for (int x = r.X1; x <= r.X2; ++x) {
            pixels.push_back(platform::GetPixel(x, y));
        }
    }
    return pixels;
}

class MenuTest : public ::testing::Test {
   protected:
    // The reset has to come first: it puts the settings back to their defaults, and the toggle
    // lines are drawn from those settings.
    void SetUp() override {
        screen_test::FreshSurface();
        screen::DrawMenu();
    }
};

struct Line {
    screen::Field Place;
    const char* Text;
};

// Reads as many cells as the expected text has bytes, leading blanks included: "  aus" reads five
// cells. Ink further right goes unnoticed here; the pixel comparison has to find it.
std::string Shown(const Line& line) {
    return FieldText(line.Place, static_cast<int>(std::string(line.Text).size()), 1);
}

TEST_F(MenuTest, TogglesShowTheNextActionAndLeaveNoTrace) {
    struct Case {
        std::uint8_t Item;
        // Must undo itself when called twice, as the test relies on the second call to restore the
        // setting: 1 - x takes 0 to 1 and back to 0.
        void (*Flip)();
        Line Before;
        Line After;
    };
    // Before is the line under the default settings and names the action on offer, so a computer
    // that is switched on reads "aus".
    const Case cases[] = {
        {screen::ComputerItem,
         [] { screen::ComputerOff = 1 - screen::ComputerOff; },
         {screen::ComputerOffLine, "  aus"},
         {screen::ComputerOnLine, "   an"}},
        {screen::CoordinatesItem,
         [] { screen::ShowCoordinates = !screen::ShowCoordinates; },
         {screen::CoordinatesOffLine, "  aus"},
         {screen::CoordinatesOnLine, "   an"}},
        {screen::SoundItem,
         [] { devices::SoundOn = !devices::SoundOn; },
         {screen::SoundOffLine, "Ton aus"},
         {screen::SoundOnLine, " Ton an"}},
        {screen::PrinterItem,
         [] { screen::PrinterOn = 1 - screen::PrinterOn; },
         {screen::PrintMovesOnLine,
          "Z\x81"
          "ge an"},
         {screen::PrintMovesOffLine,
          "Z\x81"
          "ge aus"}},
        {screen::BookItem,
         [] { screen::BookEnabled = !screen::BookEnabled; },
         {screen::BookOffLine, "Buch aus"},
         {screen::BookOnLine, "Buch an"}},
        {screen::InfoItem,
         [] { screen::InfoOn = !screen::InfoOn; },
         {screen::InfoOffLine, "Info aus"},
         {screen::InfoOnLine, "Info an"}},
    };
    const Rect menu = screen::MenuRect;
    for (const Case& c : cases) {
        std::vector<std::uint8_t> start = Area(menu);
        EXPECT_EQ(c.Before.Text, Shown(c.Before)) << int(c.Item);
        c.Flip();
        screen::DrawMenuItem(c.Item);
        EXPECT_EQ(c.After.Text, Shown(c.After)) << int(c.Item);
        // Turning back must also wipe the longer text: the printer line goes from 7 cells to 8 and
        // back to 7, so the last "s" would show up as a difference from start.
        c.Flip();
        screen::DrawMenuItem(c.Item);
        EXPECT_EQ(start, Area(menu)) << int(c.Item);
    }
}

TEST_F(MenuTest, FixedItemsReadTheirTwoLines) {
    const Line lines[] = {
        {screen::NewGameLine1, "  neue"},        {screen::NewGameLine2, " Partie"},
        {screen::ComputerLine, "Computer"},      {screen::ThinkLine, " rechne"},
        {screen::CoordinatesLine, "Koordin."},   {screen::TurnBoardLine1, " Brett"},
        {screen::TurnBoardLine2, " drehen"},     {screen::PrintMovesLine, " drucke"},
        {screen::PrintPositionLine1, " drucke"}, {screen::PrintPositionLine2, "Stellung"},
        {screen::ChooseBookLine1, " w\x84hle"},  {screen::ChooseBookLine2, "  Buch"},
    };
    for (const Line& line : lines) {
        EXPECT_EQ(line.Text, Shown(line));
    }
}

TEST_F(MenuTest, RowsElevenToFourteenAreEmptyButtonsAndDrawNothing) {
    for (int k = 11; k <= 14; ++k) {
        const screen::Rect row = screen::MenuRowRect(k);
        // White at the top left and dark grey at the bottom right are the bevel's light and
        // shadow; one pixel further in, the face must be plain 7.
        EXPECT_EQ(15, platform::GetPixel(row.X1, row.Y1));
        EXPECT_EQ(8, platform::GetPixel(row.X2, row.Y2));
        EXPECT_TRUE(AllColour(row.X1 + 1, row.Y1 + 1, row.X2 - 1, row.Y2 - 1, 7)) << k;
    }
    // The whole screen is compared, not just the menu, so that a stray row number drawing outside
    // the menu is caught too.
    const Rect screen{0, 0, 639, 479};
    std::vector<std::uint8_t> start = Area(screen);
    for (int n : {0, 11, 12, 13, 14, 16, 255}) {
        screen::DrawMenuItem(static_cast<std::uint8_t>(n));
    }
    EXPECT_EQ(start, Area(screen));
}

}  // namespace
