// The menu in the pseudo-language, whose every text is too long for its line: a toggle switched
// leaves nothing of its other state's text, and no cut line touches its row's edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "devices/sound.h"
#include "platform/surface.h"
#include "platform/text_catalog.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "tests/screen/screen_test_support.h"

namespace {

// The chosen language outlives a test, so TearDown goes back to German for tests that expect
// German lines. The surface is not reset here because the tests do that themselves for every
// starting state.
class PseudoMenu : public ::testing::Test {
   protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so nothing is checked
        // in the wrong language.
        ASSERT_EQ(1, platform::ChooseLanguage(platform::PseudoLanguage));
    }
    void TearDown() override {
        platform::ChooseLanguage(platform::GermanLanguage);
    }
};

// The result is in row order with the rectangle's edges included, so pictures of the menu can be
// compared as plain vectors.
std::vector<std::uint8_t> MenuPixels() {
    std::vector<std::uint8_t> pixels;
    const screen::Rect m = screen::MenuRect;
    for (int y = m.Y1; y <= m.Y2; ++y) {
        for (int x = m.X1; x <= m.X2; ++x) {
            pixels.push_back(platform::GetPixel(x, y));
        }
    }
    return pixels;
}

// Redraws one item over its old state, then draws the whole menu under the same settings as the
// reference. A difference between the two pictures is ink the single redraw left behind or missed.
TEST_F(PseudoMenu, ASwitchedToggleShowsItsNewStateOnly) {
    struct Case {
        const char* Name;
        std::uint8_t Item;
        void (*Flip)();
    };
    const Case cases[] = {
        {"computer", screen::ComputerItem,
         [] { screen::ComputerOff = static_cast<std::int16_t>(1 - screen::ComputerOff); }},
        {"coordinates", screen::CoordinatesItem,
         [] { screen::ShowCoordinates = !screen::ShowCoordinates; }},
        {"sound", screen::SoundItem, [] { devices::SoundOn = !devices::SoundOn; }},
        {"printer", screen::PrinterItem,
         [] { screen::PrinterOn = static_cast<std::int16_t>(1 - screen::PrinterOn); }},
        {"book", screen::BookItem, [] { screen::BookEnabled = !screen::BookEnabled; }},
        {"info", screen::InfoItem, [] { screen::InfoOn = !screen::InfoOn; }},
    };
    for (const Case& c : cases) {
        // The second round flips once before the first drawing, so the switch is tested in both
        // directions.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(testing::Message() << c.Name << (start == 0 ? " on" : " off"));
            // Resetting the settings as well keeps the previous round's flip from carrying over
            // into this one.
            screen_test::FreshSurface();
            if (start == 1) {
                c.Flip();
            }
            screen::DrawMenu();
            c.Flip();
            screen::DrawMenuItem(c.Item);
            const std::vector<std::uint8_t> switched = MenuPixels();
            screen::DrawMenu();
            EXPECT_TRUE(switched == MenuPixels());
        }
    }
}

// Menu ink stays off the rows' edges, which are one pixel wide.
TEST_F(PseudoMenu, NoCutLineTouchesItsRowsEdge) {
    for (int start = 0; start < 2; ++start) {
        screen_test::FreshSurface();
        // These values are the opposite of the defaults, so the two rounds together put both texts
        // of every toggle on the screen.
        if (start == 1) {
            screen::ComputerOff = 1;
            screen::ShowCoordinates = false;
            devices::SoundOn = false;
            screen::PrinterOn = 1;
            screen::BookEnabled = false;
            screen::InfoOn = false;
        }
        screen::DrawMenu();
        for (int k = 1; k <= screen::MenuRows; ++k) {
            const screen::Rect r = screen::MenuRowRect(k);
            for (int y = r.Y1; y <= r.Y2; ++y) {
                // Only the left and right edge columns are probed, over the row's full height,
                // since a line that is too long runs out sideways.
                EXPECT_NE(platform::Blue, platform::GetPixel(r.X2, y)) << k << " at " << y;
                EXPECT_NE(platform::Blue, platform::GetPixel(r.X1, y)) << k << " at " << y;
            }
        }
    }
}

}  // namespace
