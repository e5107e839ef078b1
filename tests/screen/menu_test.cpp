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

struct Rect {
    int X1, Y1, X2, Y2;
};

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
    void SetUp() override {
        screen_test::FreshSurface();
        screen::DrawMenu();
    }
};

struct Line {
    screen::FieldOrigin Origin;
    int Row;
    const char* Text;
};

std::string Shown(const Line& line) {
    return FieldText(line.Origin, 1, line.Row, static_cast<int>(std::string(line.Text).size()), 1);
}

TEST_F(MenuTest, TogglesShowTheNextActionAndLeaveNoTrace) {
    struct Case {
        std::uint8_t Item;
        void (*Flip)();
        Line Before;
        Line After;
    };
    const Case cases[] = {
        {2,
         [] { screen::ComputerOff = 1 - screen::ComputerOff; },
         {{368, 52}, 2, "  aus"},
         {{364, 52}, 2, "   an"}},
        {4,
         [] { screen::ShowCoordinates = !screen::ShowCoordinates; },
         {{368, 100}, 2, "  aus"},
         {{364, 100}, 2, "   an"}},
        {6,
         [] { devices::SoundOn = !devices::SoundOn; },
         {{368, 153}, 1, "Ton aus"},
         {{364, 153}, 1, " Ton an"}},
        {7,
         [] { screen::PrinterOn = 1 - screen::PrinterOn; },
         {{368, 172},
          2,
          "Z\x81"
          "ge an"},
         {{364, 172},
          2,
          "Z\x81"
          "ge aus"}},
        {9,
         [] { screen::BookEnabled = !screen::BookEnabled; },
         {{364, 225}, 1, "Buch aus"},
         {{368, 225}, 1, "Buch an"}},
        {15,
         [] { screen::InfoOn = !screen::InfoOn; },
         {{364, 368}, 1, "Info aus"},
         {{368, 368}, 1, "Info an"}},
    };
    const Rect menu{365, 25, 436, 386};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> start = Area(menu);
        EXPECT_EQ(c.Before.Text, Shown(c.Before)) << int(c.Item);
        c.Flip();
        screen::DrawMenuItem(c.Item);
        EXPECT_EQ(c.After.Text, Shown(c.After)) << int(c.Item);
        c.Flip();
        screen::DrawMenuItem(c.Item);
        EXPECT_EQ(start, Area(menu)) << int(c.Item);
    }
}

TEST_F(MenuTest, FixedItemsReadTheirTwoLines) {
    const Line lines[] = {
        {{364, 28}, 1, "  neue"},    {{364, 28}, 2, " Partie"},    {{364, 52}, 1, "Computer"},
        {{364, 81}, 1, " rechne"},   {{364, 100}, 1, "Koordin."},  {{368, 124}, 1, " Brett"},
        {{364, 124}, 2, " drehen"},  {{364, 172}, 1, " drucke"},   {{364, 196}, 1, " drucke"},
        {{364, 196}, 2, "Stellung"}, {{368, 244}, 1, " w\x84hle"}, {{364, 244}, 2, "  Buch"},
    };
    for (const Line& line : lines) {
        EXPECT_EQ(line.Text, Shown(line));
    }
}

TEST_F(MenuTest, RowsElevenToFourteenAreEmptyButtonsAndDrawNothing) {
    for (int k = 11; k <= 14; ++k) {
        int y1 = 28 + 24 * (k - 1);
        EXPECT_EQ(15, platform::GetPixel(368, y1));
        EXPECT_EQ(8, platform::GetPixel(433, y1 + 22));
        EXPECT_TRUE(AllColour(369, y1 + 1, 432, y1 + 21, 7)) << k;
    }
    const Rect screen{0, 0, 639, 479};
    std::vector<std::uint8_t> start = Area(screen);
    for (int n : {0, 11, 12, 13, 14, 16, 255}) {
        screen::DrawMenuItem(static_cast<std::uint8_t>(n));
    }
    EXPECT_EQ(start, Area(screen));
}

}  // namespace
