/*
 * Shapes, text and saved images are drawn on the headless surface and checked by reading pixels
 * back with GetPixel, or glyphs with ReadText. Colour, fill, font and alignment are settings that
 * later drawing calls use, so each test sets what it depends on before it draws. Where one test
 * draws several times, ClearDevice comes between, or old pixels would be counted with the new
 * ones.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/headless/headless.h"

namespace {

using namespace platform;

// The reset before each test gives a blank surface, on which untouched pixels read as colour 0.
class Surface : public ::testing::Test {
   protected:
    void SetUp() override {
        UseHeadless();
        HeadlessReset();
    }
};

// Every pixel of the rectangle has the colour and none of its surroundings does.
void ExpectOnlyRectangle(int x1, int y1, int x2, int y2, int colour) {
    // The loops go one pixel beyond the rectangle on each side, so a bar that is one too large
    // fails as well. The rectangle must therefore keep a pixel's distance from the screen edge.
    for (int y = y1 - 1; y <= y2 + 1; ++y) {
        for (int x = x1 - 1; x <= x2 + 1; ++x) {
            bool inside = x >= x1 && x <= x2 && y >= y1 && y <= y2;
            ASSERT_EQ(inside ? colour : 0, GetPixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(Surface, BarFillsCornersInclusiveInEitherOrder) {
    SetFillColor(4);
    Bar(10, 20, 12, 22);
    ExpectOnlyRectangle(10, 20, 12, 22, 4);
    // Without this the first bar would still stand there, and the check of the swapped corners
    // would pass even if nothing were drawn.
    ClearDevice();
    Bar(12, 22, 10, 20);
    ExpectOnlyRectangle(10, 20, 12, 22, 4);
}

TEST_F(Surface, BarAndLinesClipAtTheScreenEdge) {
    SetFillColor(2);
    // The corner 700,500 lies outside the 640 by 480 surface; the part inside must still be filled
    // up to the last pixel.
    Bar(630, 470, 700, 500);
    EXPECT_EQ(2, GetPixel(639, 479));
    SetColor(3);
    Line(-5, 0, 5, 0);
    EXPECT_EQ(3, GetPixel(0, 0));
    EXPECT_EQ(3, GetPixel(5, 0));
    EXPECT_EQ(639, GetMaxX());
    EXPECT_EQ(479, GetMaxY());
}

TEST_F(Surface, LinesIncludeBothEnds) {
    struct Case {
        int X1, Y1, X2, Y2;
        std::vector<std::pair<int, int>> Pixels;
    };
    const Case cases[] = {
        {5, 5, 8, 5, {{5, 5}, {6, 5}, {7, 5}, {8, 5}}},
        {5, 8, 5, 6, {{5, 6}, {5, 7}, {5, 8}}},
        {624, 8, 629, 13, {{624, 8}, {625, 9}, {626, 10}, {627, 11}, {628, 12}, {629, 13}}},
        {7, 7, 7, 7, {{7, 7}}},
    };
    for (const Case& c : cases) {
        ClearDevice();
        SetColor(14);
        Line(c.X1, c.Y1, c.X2, c.Y2);
        // The number of lit pixels together with the listed ones proves the exact set: no pixel is
        // missing and none is extra. Just the top 20 rows are counted, so new cases must stay
        // within them.
        int lit = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                lit += GetPixel(x, y) == 14;
            }
        }
        EXPECT_EQ(static_cast<int>(c.Pixels.size()), lit) << c.X1 << "," << c.Y1;
        for (auto [x, y] : c.Pixels) {
            EXPECT_EQ(14, GetPixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(Surface, TextIsPlacedByItsAlignment) {
    struct Case {
        int Horizontal, Vertical, X, Y;
        int Left, Top;  // where the first glyph cell must stand
    };
    // Five glyphs of 8 pixels are 40 wide and 8 high, so centring moves the text left by 20 and up
    // by 4: 319 becomes 299 and 377 becomes 373.
    const Case cases[] = {
        {LeftText, TopText, 100, 50, 100, 50},
        {LeftText, CenterText, 462, 377, 462, 373},
        {CenterText, CenterText, 319, 200, 319 - 20, 196},
        {CenterText, TopText, 320, 10, 300, 10},
    };
    for (const Case& c : cases) {
        ClearDevice();
        SetColor(15);
        SetTextStyle(DefaultFont, 1);
        SetTextJustify(c.Horizontal, c.Vertical);
        OutTextXY(c.X, c.Y, "Zugzw");
        EXPECT_EQ("Zugzw", ReadText(c.Left, c.Top, 5)) << c.X << "," << c.Y;
        EXPECT_EQ("     ", ReadText(c.Left, c.Top - 8, 5));
    }
}

TEST_F(Surface, TextLeavesTheBackgroundAndReadsBackGermanLetters) {
    SetFillColor(1);
    Bar(0, 0, 200, 20);
    SetColor(14);
    SetTextJustify(LeftText, TopText);
    // The literal is split before the 5 because a hex escape takes all hex digits that follow, and
    // \xED5 would be read as one number.
    const std::string text =
        "Z\x81ge \x84\x94\x81\x8E\x99\x9A\xE1 \xED"
        "5";
    OutTextXY(4, 6, text);
    EXPECT_EQ(text, ReadText(4, 6, static_cast<int>(text.size())));
    // Character 4 of the text is the blank, so its cell starts at x = 4 + 8 * 4 = 36.
    EXPECT_EQ(1, GetPixel(4 + 8 * 4, 6));  // the blank cell keeps the blue bar
    EXPECT_EQ(8 * static_cast<int>(text.size()), TextWidth(text));
}

TEST_F(Surface, GlyphsOfTheSameLetterAreEvenAndDistinct) {
    SetColor(15);
    OutTextXY(0, 0, "0O1lI8B");
    // Each of the 21 pairs of the seven glyphs must differ in at least one pixel of their 8 by 8
    // cells.
    for (int i = 0; i < 7; ++i) {
        for (int j = i + 1; j < 7; ++j) {
            bool same = true;
            for (int y = 0; y < 8 && same; ++y) {
                for (int x = 0; x < 8 && same; ++x) {
                    same = GetPixel(8 * i + x, y) == GetPixel(8 * j + x, y);
                }
            }
            EXPECT_FALSE(same) << i << " and " << j;
        }
    }
}

TEST_F(Surface, StrokeTitleIsCentredOnItsPoint) {
    SetColor(14);
    SetTextStyle(TriplexFont, 10);
    SetTextJustify(CenterText, CenterText);
    int width = TextWidth("Rochadix");
    EXPECT_GT(width, 300);
    EXPECT_LT(width, 600);
    OutTextXY(319, 150, "Rochadix");
    // The bounds start at the far sides, so the first lit pixel found replaces all four.
    int left = ScreenWidth, right = -1, top = ScreenHeight, bottom = -1;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (GetPixel(x, y) == 14) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_NEAR(319, (left + right) / 2, 6);
    EXPECT_NEAR(150, (top + bottom) / 2, 12);
    SetTextStyle(TriplexFont, 3);
    // Width grows with the text size, so size 3 gives about 3/10 of the width at size 10; 2 pixels
    // are left for rounding.
    EXPECT_NEAR(width * 3 / 10, TextWidth("Rochadix"), 2);
}

TEST_F(Surface, SavedImageHasThePlaneLayout) {
    // A row of 31 pixels takes 4 bytes in each of 4 planes: 4 bytes of header + 31 * 16 + 2 at the
    // end = 502. Nine pixels need 2 bytes a plane, as the next line counts.
    EXPECT_EQ(502u, ImageSize(0, 0, 30, 30));
    EXPECT_EQ(4u + 2 * 4 * 2 + 2, ImageSize(5, 5, 13, 6));
    PutPixel(10, 10, 9);  // blue and intensity: planes 0 and 3
    PutPixel(18, 10, 6);  // green and red, first pixel of the second byte: planes 1 and 2
    std::vector<std::uint8_t> image(ImageSize(10, 10, 40, 40));
    GetImage(10, 10, 40, 40, image.data());
    // The header holds width and height less one, each as a 16-bit number with the low byte first.
    const std::vector<std::uint8_t> head = {30, 0, 30, 0};
    EXPECT_EQ(head, std::vector<std::uint8_t>(image.begin(), image.begin() + 4));
    // Row 0: plane 0 bytes 4..7, plane 1 bytes 8..11, plane 2 12..15, plane 3 16..19.
    EXPECT_EQ(0x80, image[4]);
    EXPECT_EQ(0x00, image[5]);
    // Pixel 18 is 8 to the right of the image's edge, so it is the top bit of the second byte in
    // planes 1 and 2. Colour 9 at the edge sets the top bit of the first byte in planes 0 and 3.
    EXPECT_EQ(0x80, image[9]);
    EXPECT_EQ(0x80, image[13]);
    EXPECT_EQ(0x80, image[16]);
    EXPECT_EQ(0x00, image[8]);
}

TEST_F(Surface, PutImageCopiesASavedRectangleBack) {
    for (int y = 0; y < 31; ++y) {
        for (int x = 0; x < 31; ++x) {
            PutPixel(100 + x, 50 + y, (x * 7 + y * 3) % 16);
        }
    }
    std::vector<std::uint8_t> image(ImageSize(100, 50, 130, 80));
    GetImage(100, 50, 130, 80, image.data());
    SetFillColor(12);
    Bar(300, 300, 340, 340);
    // The source starts at x = 100 and the target at x = 301, so the pixels sit at different
    // places within a byte of eight.
    PutImage(301, 302, image.data());
    for (int y = 0; y < 31; ++y) {
        for (int x = 0; x < 31; ++x) {
            ASSERT_EQ((x * 7 + y * 3) % 16, GetPixel(301 + x, 302 + y)) << x << "," << y;
        }
    }
    EXPECT_EQ(12, GetPixel(300, 302));
    // The image covers columns 301 to 331 and rows 302 to 332. Its rows have 31 pixels in 32 bits,
    // and the spare bit must not reach column 332.
    EXPECT_EQ(12, GetPixel(332, 302));
    EXPECT_EQ(12, GetPixel(301, 333));
}

}  // namespace
