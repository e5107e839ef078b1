/*
 * Checks the drawing primitives for panels, text fields and clock times by probing single pixels
 * and reading glyphs back. Each test starts from a cleared surface with thick bevels switched on.
 * Expected coordinates follow from the field geometry: a cell of column c and row r starts at X0 +
 * 8 * c - 2 and Y0 + 10 * r - 7. Where one test draws several times on the same spot, the later
 * drawing must fully replace the earlier one.
 */
#include "screen/panels.h"

#include <gtest/gtest.h>

#include "screen_test_support.h"

namespace {

using screen_test::AllColour;
using screen_test::FieldText;

class PanelsTest : public ::testing::Test {
   protected:
    void SetUp() override {
        screen_test::FreshSurface();
    }
};

// One table of points serves both bevels. The thin panel is drawn over the thick one, so it must
// also repaint the inner lines with the face colour: (11, 11) goes from 15 to 7.
TEST_F(PanelsTest, ThickAndThinBevelsAreLitFromTheTopLeft) {
    struct Case {
        int X, Y;
        int Thick, Thin;
    };
    const Case cases[] = {
        {10, 10, 15, 15},                                  // top left corner
        {40, 10, 15, 15},                                  // the top line runs to x2
        {10, 30, 15, 15},                                  // the left line starts at y2
        {11, 11, 15, 7},                                   // inner highlight only when thick
        {38, 11, 15, 7},  {11, 30, 8, 8},                  // the bottom line starts at x1 + 1
        {40, 11, 8, 8},                                    // the right line ends at y1 + 1
        {40, 30, 8, 8},   {39, 29, 8, 7},                  // inner shadow only when thick
        {12, 29, 8, 7},   {39, 12, 8, 7}, {25, 20, 7, 7},  // face
    };
    screen::Panel(10, 10, 40, 30);
    for (const Case& c : cases) {
        EXPECT_EQ(c.Thick, platform::GetPixel(c.X, c.Y)) << "thick " << c.X << "," << c.Y;
    }
    screen::ThinPanel(10, 10, 40, 30);
    // The flag is shared by later panels, so drawing a thin one must leave it switched on.
    EXPECT_TRUE(screen::ThickBevel);
    for (const Case& c : cases) {
        EXPECT_EQ(c.Thin, platform::GetPixel(c.X, c.Y)) << "thin " << c.X << "," << c.Y;
    }
    EXPECT_EQ(0, platform::GetPixel(41, 31));
    EXPECT_EQ(0, platform::GetPixel(9, 9));
}

TEST_F(PanelsTest, TextFieldClearsItsWidthOrNothing) {
    const screen::FieldOrigin o{100, 100};
    // Colour 4 is neither the text's 0 nor the cleared strip's 7, so untouched pixels can be told
    // from both.
    platform::SetFillColor(4);
    platform::Bar(0, 0, 639, 479);
    // The strip of column 2, row 3: x 114 .. 100 + 8 * (2 + w), y 123 .. 131.
    screen::TextField(o.X0, o.Y0, 2, 3, "abc", screen::StylePlain, 0);
    EXPECT_EQ("abc", FieldText(o, 2, 3, 3));
    EXPECT_EQ(4, platform::GetPixel(114, 123));

    // A width of 255 stands for the text's own length: three cells end at 100 + 8 * (2 + 3) = 140,
    // so 141 keeps the old colour.
    screen::TextField(o.X0, o.Y0, 2, 3, "abc", screen::StylePlain, 255);
    EXPECT_EQ(7, platform::GetPixel(114, 131));
    EXPECT_EQ(7, platform::GetPixel(140, 131));
    EXPECT_EQ(4, platform::GetPixel(141, 127));
    EXPECT_EQ(4, platform::GetPixel(113, 127));
    EXPECT_EQ(4, platform::GetPixel(120, 122));
    EXPECT_EQ(4, platform::GetPixel(120, 132));

    // An empty text still clears the given width, here up to 100 + 8 * 18 = 244, and takes the
    // earlier "abc" with it.
    screen::TextField(o.X0, o.Y0, 2, 3, "", screen::StylePlain, 16);
    EXPECT_TRUE(AllColour(114, 123, 100 + 8 * 18, 131, 7));
}

TEST_F(PanelsTest, StylesDrawTheTextAndItsCopy) {
    struct Case {
        std::uint8_t Style;
        int Text, Copy;
    };
    // Style 7 is none of the named styles and must come out like the engraved one.
    const Case cases[] = {{screen::StylePlain, 0, 7},
                          {screen::StyleRaised, 15, 0},
                          {screen::StyleEngraved, 0, 15},
                          {7, 0, 15}};
    for (const Case& c : cases) {
        screen::TextField(0, 0, 10, 10, "L", c.Style, 1);
        // Below and right of the text's last pixel stands its copy, or the cleared strip.
        int lastX = -1, lastY = -1;
        // The cell spans x 78 to 85 and y 93 to 100. Scanning downwards leaves the rightmost pixel
        // of the lowest inked row, so the pixel diagonally below it cannot belong to the text.
        for (int y = 93; y <= 100; ++y) {
            for (int x = 78; x <= 85; ++x) {
                if (platform::GetPixel(x, y) == c.Text) {
                    lastX = x;
                    lastY = y;
                }
            }
        }
        // Without any ink lastX stays -1 and the copy would be looked for at (0, 0), so the test
        // stops here.
        ASSERT_GE(lastX, 0) << int(c.Style);
        EXPECT_EQ("L", FieldText({0, 0}, 10, 10, 1, c.Text)) << int(c.Style);
        EXPECT_EQ(c.Copy, platform::GetPixel(lastX + 1, lastY + 1)) << int(c.Style);
    }
}

TEST_F(PanelsTest, ColourTextFieldWritesOnceInItsColour) {
    screen::ColourTextField(364, 52, 1, 2, "  aus", 1, 6);
    EXPECT_EQ("  aus", FieldText({364, 52}, 1, 2, 5, 1));
    int blue = 0;
    // The strip runs from 364 + 8 - 2 = 370 to 364 + 8 * (1 + 6) = 420. Any third colour in it
    // would be a shadow copy.
    for (int y = 65; y <= 72; ++y) {
        for (int x = 370; x <= 420; ++x) {
            int colour = platform::GetPixel(x, y);
            EXPECT_TRUE(colour == 1 || colour == 7) << x << "," << y;
            blue += colour == 1;
        }
    }
    EXPECT_GT(blue, 10);
}

TEST_F(PanelsTest, TimeTextRoundsHalfSecondsUpAndKeepsEveryHour) {
    struct Case {
        std::int32_t Hundredths;
        const char* Text;
    };
    // 366150 hundredths are 3661.5 seconds, rounded to 3662, which is 01:01:02. The last value is
    // the largest 32-bit one: adding 50 to it before dividing would overflow.
    const Case cases[] = {{0, "00:00:00"},         {49, "00:00:00"},          {50, "00:00:01"},
                          {5999, "00:01:00"},      {360000, "01:00:00"},      {366150, "01:01:02"},
                          {36000000, "100:00:00"}, {2147483647, "5965:13:56"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.Text, screen::TimeText(c.Hundredths)) << c.Hundredths;
    }
}

TEST_F(PanelsTest, ShowTimeWritesTheClockText) {
    screen::Panel(screen::ClockPanelRect);
    screen::ShowTime(screen::WhiteClockField, 5999, screen::StylePlain);
    EXPECT_EQ("00:01:00", FieldText(screen::WhiteClockField, 8));
    // Drawn over the shorter time without a new panel; remains of the old digits would spoil the
    // glyphs read back.
    screen::ShowTime(screen::WhiteClockField, 36000000, screen::StylePlain);
    EXPECT_EQ("100:00:00", FieldText(screen::WhiteClockField, 9));
}

}  // namespace
