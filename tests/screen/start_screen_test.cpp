// Session tests: the title screen and the screen a fresh start shows, read from the pixels.
#include <gtest/gtest.h>

#include <vector>

#include "devices/mouse.h"
#include "engine/level.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "record/game_move.h"
#include "rules/game_state.h"
#include "rules/move_entry.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen_test_support.h"
#include "shell/startup.h"

namespace {

using screen_test::AllColour;
using screen_test::FieldText;

// Bounding box and pixel count of one colour. The limits start outside the 640 by 480 screen and
// the wrong way round, so the first pixel found sets all four; a colour that does not occur keeps
// Count 0 and a maximum below its minimum.
struct Band {
    int Count = 0;
    int MinX = 640, MaxX = -1, MinY = 480, MaxY = -1;
};

// Scans the whole surface, so one stray pixel of the colour far from the text widens the box. The
// size checks below rely on that.
Band ColourBand(int colour) {
    Band band;
    for (int y = 0; y < platform::ScreenHeight; ++y) {
        for (int x = 0; x < platform::ScreenWidth; ++x) {
            if (platform::GetPixel(x, y) == colour) {
                ++band.Count;
                band.MinX = std::min(band.MinX, x);
                band.MaxX = std::max(band.MaxX, x);
                band.MinY = std::min(band.MinY, y);
                band.MaxY = std::max(band.MaxY, y);
            }
        }
    }
    return band;
}

TEST(TitleScreen, ShowsNameVersionAndCreditCentredOnBlue) {
    screen_test::FreshSurface();
    // The key must be queued before the call, because the title screen waits for one.
    platform::QueueKeys("x");
    screen::TitleScreen("0.14", " - Test");
    struct Case {
        int Colour;
        int CentreY;
    };
    const Case cases[] = {{14, 150}, {7, 305}, {12, 420}};
    for (const Case& c : cases) {
        Band band = ColourBand(c.Colour);
        EXPECT_GT(band.Count, 100) << c.Colour;
        // 319 is the middle column, 639 / 2 rounded down. The box holds only painted pixels, not
        // the blank margins of the glyphs, hence the few pixels of tolerance.
        EXPECT_NEAR(319, (band.MinX + band.MaxX) / 2, 4) << c.Colour;
        EXPECT_NEAR(c.CentreY, (band.MinY + band.MaxY) / 2, 12) << c.Colour;
        // A height below these limits shows that the colour occurs in a single line of text: up to
        // 109 for the large name, 44 for the other two.
        EXPECT_LT(band.MaxY - band.MinY, c.Colour == 14 ? 110 : 45) << c.Colour;
    }
    EXPECT_GT(ColourBand(14).MaxX - ColourBand(14).MinX, 300);  // size 10 is large
    // Two opposite corners and a point between the name and the version line have the background
    // colour. Together with the zero count for colour 0 below, this shows that no part of the
    // surface was left black.
    EXPECT_EQ(1, platform::GetPixel(0, 0));
    EXPECT_EQ(1, platform::GetPixel(639, 479));
    EXPECT_EQ(1, platform::GetPixel(319, 240));
    EXPECT_EQ(0, ColourBand(0).Count);
}

// The stroke font cannot be read back by glyphs, so the name and the version line are
// compared with the same texts drawn afresh in their colours and places.
std::vector<bool> PixelsOf(int colour) {
    // Filled row by row, so pixel (x, y) stands at y * ScreenWidth + x and two masks compare pixel
    // by pixel. Only membership of the colour is kept, so the background may differ between the
    // two drawings.
    std::vector<bool> mask;
    for (int y = 0; y < platform::ScreenHeight; ++y) {
        for (int x = 0; x < platform::ScreenWidth; ++x) {
            mask.push_back(platform::GetPixel(x, y) == colour);
        }
    }
    return mask;
}

TEST(TitleScreen, WritesTheNameAndTheVersionWithItsNotice) {
    screen_test::FreshSurface();
    platform::QueueKeys("x");
    screen::TitleScreen("0.14", " - Test");
    // Both masks have to be taken before ClearDevice, since the expected texts are drawn on the
    // same surface.
    std::vector<bool> name = PixelsOf(14);
    std::vector<bool> version = PixelsOf(7);
    platform::ClearDevice();
    platform::SetTextJustify(platform::CenterText, platform::CenterText);
    platform::SetTextStyle(platform::TriplexFont, 10);
    platform::SetColor(14);
    platform::OutTextXY(319, 150, "Rochadix");
    platform::SetTextStyle(platform::TriplexFont, 3);
    platform::SetColor(7);
    platform::OutTextXY(319, 305, "Version 0.14 - Test");
    EXPECT_EQ(PixelsOf(14), name);
    EXPECT_EQ(PixelsOf(7), version);
}

TEST(TitleScreen, AKeyEndsItAndIsDiscardedWithItsSecondCode) {
    // The second case is a key that arrives as two codes, a zero and then 'H'. The explicit length
    // 2 is needed because a string built from the bare literal would end at the zero.
    for (const std::string& keys : {std::string("a"), std::string("\0H", 2)}) {
        screen_test::FreshSurface();
        // The 'z' is a sentinel: if the title screen took only the zero, the next ReadKey would
        // give 'H', and if it took too much, 'z' would be gone.
        platform::QueueKeys(keys + "z");
        screen::TitleScreen("0.14", "");
        EXPECT_EQ('z', platform::ReadKey());
    }
}

TEST(TitleScreen, ReturnsWhenTheInputHasEnded) {
    screen_test::FreshSurface();
    // No key is queued here, so the call has to come back by itself; a wait that ignored the end
    // of the input would hang the test.
    screen::TitleScreen("0.14", "");
    EXPECT_EQ(1, platform::GetPixel(0, 0));
}

// Brings the program to its first screen with default settings. The tests then read the pixels and
// globals that RunProgram left, so a test that changes a setting has to redraw before it looks.
class FreshStart : public ::testing::Test {
   protected:
    void SetUp() override {
        screen_test::FreshSurface();
        devices::MouseInit();
        shell::ResetProgram();
        shell::RunProgram();
    }
};

TEST_F(FreshStart, MenuShowsTheActionsOfTheDefaults) {
    struct Case {
        screen::Field Place;
        const char* Text;
    };
    const Case cases[] = {
        {screen::ComputerLine, "Computer"},
        {screen::ComputerOffLine, "  aus"},
        {screen::CoordinatesLine, "Koordin."},
        {screen::CoordinatesOffLine, "  aus"},
        {screen::SoundOffLine, "Ton aus"},
        {screen::PrintMovesOnLine,
         "Z\x81"
         "ge an"},
        {screen::BookOffLine, "Buch aus"},
        {screen::InfoOffLine, "Info aus"},
    };
    for (const Case& c : cases) {
        // The expected text decides how many cells are read; cells after it are not compared.
        int n = static_cast<int>(std::string(c.Text).size());
        EXPECT_EQ(c.Text, FieldText(c.Place, n, 1));
    }
}

TEST_F(FreshStart, ClockPanelShowsTheStarBeforeWhiteAndBothClocksAtZero) {
    EXPECT_EQ("*", FieldText(screen::WhiteMarkerField, 1));
    EXPECT_EQ(" ", FieldText(screen::BlackMarkerField, 1));
    EXPECT_EQ("weiss", FieldText(screen::WhiteNameField, 5, 15));
    EXPECT_EQ("schwarz", FieldText(screen::BlackNameField, 7, 15));
    EXPECT_EQ("00:00:00", FieldText(screen::WhiteClockField, 8));
    EXPECT_EQ("00:00:00", FieldText(screen::BlackClockField, 8));
}

TEST_F(FreshStart, InformationPanelShowsItsLabelsAndTheLevel) {
    struct Case {
        int Column, Row;
        const char* Text;
    };
    // The first literal is split after \x94 because a hex escape takes in every hex digit that
    // follows, and the f of "ffnung" is one.
    const Case cases[] = {
        {1, 1,
         "Er\x94"
         "ffnung:"},
        {45, 1, "Stufe:"},
        {1, 5, "Suche:"},
        {26, 5, "Tiefe:"},
        {40, 5, "Bewertung:"},
        {1, 6, "Alpha-Beta-Fenster:"},
        {1, 7, "HV:"},
        {1, 8, "Knoten:"},
        {21, 8, "Knoten/s:"},
        {39, 8, "Zeit:"},
    };
    for (const Case& c : cases) {
        int n = static_cast<int>(std::string(c.Text).size());
        EXPECT_EQ(c.Text, FieldText(screen::InfoOrigin, c.Column, c.Row, n, 15));
    }
    EXPECT_EQ("15 s/Zug (fest)", FieldText(screen::LevelField, 15));
    EXPECT_TRUE(AllColour(4, 406, 635, 434, 7));  // rows 2 to 4 stay empty
}

TEST_F(FreshStart, TitleBarCommandFieldAndReplayButtons) {
    EXPECT_EQ("Rochadix Version 0.14", FieldText(screen::TitleField, 21, 15));
    EXPECT_EQ(">", FieldText(screen::PromptField, 1, 15));
    EXPECT_TRUE(AllColour(456, 373, 616, 381, 7));  // the cleared input strip
    EXPECT_EQ(0, platform::GetPixel(624, 8));
    EXPECT_EQ(0, platform::GetPixel(630, 8));
    EXPECT_EQ(0, platform::GetPixel(627, 10));
    const struct {
        int X0;
        const char* Text;
    } buttons[] = {{447, "I<"}, {479, "<<"}, {515, "<"}, {547, ">"}, {575, ">>"}, {607, ">I"}};
    for (const auto& b : buttons) {
        // Each button has its own origin and its text starts in the first cell of the first row,
        // so the case needs only the left edge; 346 is shared by the whole row.
        EXPECT_EQ(b.Text,
                  FieldText({b.X0, 346}, 1, 1, static_cast<int>(std::string(b.Text).size())));
    }
}

TEST_F(FreshStart, DrawingLeavesThePointerShown) {
    // Without a mouse the visibility checks below would have nothing to test, so the test stops
    // here.
    ASSERT_TRUE(devices::MousePresent);
    EXPECT_TRUE(platform::MousePointerVisible());
    screen::RedrawScreen();
    engine::ShowLevel();
    screen::ClearSearchInfo();
    screen::DrawSideMarker();
    // Checked once after all four drawing calls, so a failure does not tell which of them left the
    // pointer hidden.
    EXPECT_TRUE(platform::MousePointerVisible());
}

TEST_F(FreshStart, SideMarkerMovesWithTheSideToMove) {
    // The mask holds every black pixel of the screen. Drawing the marker again for the same side
    // must leave it identical, so a repeated call neither shifts nor adds anything.
    std::vector<bool> star = PixelsOf(0);
    screen::DrawSideMarker();
    EXPECT_EQ(star, PixelsOf(0));
    EXPECT_EQ("*", FieldText(screen::WhiteMarkerField, 1));
    // The side is changed directly, without a move, so DrawSideMarker alone has to erase the old
    // star and draw the new one.
    rules::RootSide = rules::Black;
    screen::DrawSideMarker();
    EXPECT_EQ(" ", FieldText(screen::WhiteMarkerField, 1));
    EXPECT_EQ("*", FieldText(screen::BlackMarkerField, 1));
}

TEST_F(FreshStart, APlayedMoveChangesOnlyItsSquaresOnTheBoard) {
    for (bool rotated : {false, true}) {
        screen_test::FreshSurface();
        // Set before RunProgram, so that the board is drawn in this orientation. The second pass
        // plays E2E4 again and therefore needs the starting position back.
        screen::BoardRotated = rotated;
        shell::RunProgram();
        // Indexed by row first. The sizes are one more than the last row 386 and the last column
        // 361, which the loops include.
        std::uint8_t before[387][362];
        for (int y = 0; y <= 386; ++y) {
            for (int x = 0; x <= 361; ++x) {
                before[y][x] = platform::GetPixel(x, y);
            }
        }
        ASSERT_EQ(1, record::PlayMoveText("E2E4"));
        int changed = 0;
        // The tens digit is the rank plus one and the units digit the file: 35 is e2 and 55 is e4.
        for (rules::Square s : {rules::Square(35), rules::Square(55)}) {
            int x0, y0;
            screen::SquareCorner(s, x0, y0);
            for (int y = y0; y <= y0 + 31; ++y) {
                for (int x = x0; x <= x0 + 31; ++x) {
                    changed += before[y][x] != platform::GetPixel(x, y);
                    // After counting a difference, the new pixel is copied into the old picture.
                    // The full comparison below can then fail only for pixels outside the two
                    // squares.
                    before[y][x] = platform::GetPixel(x, y);
                }
            }
        }
        // The two squares have 2 * 32 * 32 = 2048 pixels. The lower limit catches a move that was
        // recorded but not drawn.
        EXPECT_GT(changed, 100) << rotated;
        for (int y = 25; y <= 386; ++y) {
            for (int x = 0; x <= 361; ++x) {
                // ASSERT stops at the first wrong pixel; EXPECT could report thousands.
                ASSERT_EQ(before[y][x], platform::GetPixel(x, y))
                    << x << "," << y << " " << rotated;
            }
        }
    }
}

TEST(ShowLevel, FollowsTheLevelMode) {
    struct Case {
        std::uint8_t Mode;
        std::int32_t Time;
        const char* Text;
    };
    // MoveTime counts hundredths of a second and the display cuts off the rest: 1599 gives 15 s,
    // 12000 gives 120 s. Fixed depth shows SearchDepth instead, and analysis shows neither.
    const Case cases[] = {
        {engine::LevelFixedDepth, 1500, "Suchtiefe 7"},
        {engine::LevelFixedTime, 1599, "15 s/Zug (fest)"},
        {engine::LevelAverageTime, 12000, "120 s/Zug (Durchschnitt)"},
        {engine::LevelAnalysis, 1500, "Analyse"},
    };
    for (const Case& c : cases) {
        screen_test::FreshSurface();
        screen::DrawInfoPanel();
        engine::LevelMode = c.Mode;
        engine::MoveTime = c.Time;
        engine::SearchDepth = 7;
        engine::ShowLevel();
        // Pads the expected text to 26 cells, so the rest of the field must be blank: "Suchtiefe
        // 7" has 11 characters and is followed by 15 spaces.
        EXPECT_EQ(std::string(c.Text) + std::string(26 - std::string(c.Text).size(), ' '),
                  FieldText(screen::LevelField, 26));
    }
    engine::LevelMode = 9;
    engine::ShowLevel();
    EXPECT_EQ("Analyse", FieldText(screen::LevelField, 7));
}

TEST(ClearSearchInfo, EmptiesTheFourValueFields) {
    screen_test::FreshSurface();
    screen::DrawInfoPanel();
    // The fields are filled first, because blanks read from a fresh panel would not show that
    // anything was cleared.
    screen::TextField(screen::SearchField, "Zug 3/20", screen::StylePlain);
    screen::TextField(screen::DepthField, "5", screen::StylePlain);
    screen::TextField(screen::WindowField, "-30000 .. 30000", screen::StylePlain);
    screen::TextField(screen::BestLineField, "e2e4 e7e5 g1f3", screen::StylePlain);
    screen::ClearSearchInfo();
    EXPECT_EQ(std::string(16, ' '), FieldText(screen::SearchField, 16));
    EXPECT_EQ(std::string(3, ' '), FieldText(screen::DepthField, 3));
    EXPECT_EQ(std::string(19, ' '), FieldText(screen::WindowField, 19));
    EXPECT_EQ(std::string(74, ' '), FieldText(screen::BestLineField, 74));
    // The label must survive: clearing may empty the values but not reach into the text beside
    // them.
    EXPECT_EQ("Tiefe:", FieldText(screen::InfoOrigin, 26, 5, 6, 15));
}

}  // namespace
