// The screen's own texts in English, read back from the pixels, each inside its field.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "devices/sound.h"
#include "platform/console.h"
#include "platform/text_catalog.h"
#include "screen/board_view.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "screen_test_support.h"

namespace {

using screen_test::FieldText;

// Glyphs are read by ink colour alone, so asking for the text's own colour leaves out shadow
// copies and bevels. Menu lines are blue, while the raised labels are white.
inline constexpr int MenuInk = platform::Blue;
inline constexpr int RaisedInk = platform::White;

// Puts each test in English on a clean surface but draws nothing, as the tests need different
// parts of the screen. German is restored afterwards because the language choice is shared by the
// whole process.
class ScreenInEnglish : public ::testing::Test {
   protected:
    void SetUp() override {
        ASSERT_EQ(1, platform::ChooseLanguage(platform::EnglishLanguage));
        screen_test::FreshSurface();
    }
    void TearDown() override {
        platform::ChooseLanguage(platform::GermanLanguage);
    }
};

// The text in its field's width and one cell more, which must stay blank: the neighbour's room.
std::string Padded(const std::string& text, int width) {
    // The text may have at most width + 1 characters; a longer one would wrap the unsigned
    // difference to a huge count. "Move:" with width 6 gets two blanks and so fills seven cells.
    return text + std::string(static_cast<std::size_t>(width + 1) - text.size(), ' ');
}

// Menu ink only inside the rows' faces: no line reaches the bevel or the column beside.
bool MenuInkInsideRows() {
    // Looks at the whole screen, so it is meaningful only while nothing but the menu is drawn in
    // blue. The comparisons are strict: ink on the border line of the rectangle already counts as
    // outside.
    const screen::Rect rows = screen::MenuRowsRect;
    for (int y = 0; y < platform::ScreenHeight; ++y) {
        for (int x = 0; x < platform::ScreenWidth; ++x) {
            const bool inside = x > rows.X1 && x < rows.X2 && y > rows.Y1 && y < rows.Y2;
            if (platform::GetPixel(x, y) == MenuInk && !inside) {
                return false;
            }
        }
    }
    return true;
}

// Takes the whole menu rectangle, bevels included, so that a changed edge pixel counts as much as
// a changed letter.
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

struct Line {
    screen::Field Place;
    const char* Text;
};

// The number of cells comes from the expected text, so ink to the right of it is not seen here:
// "book on" reads seven cells and would miss an eighth. The callers cover that with pixel and ink
// checks.
std::string Shown(const Line& line) {
    return FieldText(line.Place, static_cast<int>(std::string(line.Text).size()), MenuInk);
}

// Each toggle in both states: the English line, and the other state's text wiped without a
// trace when it turns back.
TEST_F(ScreenInEnglish, MenuTogglesReadInEnglishAndLeaveNoTrace) {
    struct Case {
        std::uint8_t Item;
        void (*Flip)();
        Line Before;
        Line After;
    };
    // Before holds the line under the default settings, After the one once the setting is flipped.
    // The printer is off by default, so its first line offers "on" where the other switches offer
    // "off" or "mute".
    const Case cases[] = {
        {screen::ComputerItem,
         [] { screen::ComputerOff = 1 - screen::ComputerOff; },
         {screen::ComputerOffLine, "  off"},
         {screen::ComputerOnLine, "   on"}},
        {screen::CoordinatesItem,
         [] { screen::ShowCoordinates = !screen::ShowCoordinates; },
         {screen::CoordinatesOffLine, "  off"},
         {screen::CoordinatesOnLine, "   on"}},
        {screen::SoundItem,
         [] { devices::SoundOn = !devices::SoundOn; },
         {screen::SoundOffLine, "  mute"},
         {screen::SoundOnLine, " unmute"}},
        {screen::PrinterItem,
         [] { screen::PrinterOn = 1 - screen::PrinterOn; },
         {screen::PrintMovesOnLine, "   on"},
         {screen::PrintMovesOffLine, "   off"}},
        {screen::BookItem,
         [] { screen::BookEnabled = !screen::BookEnabled; },
         {screen::BookOffLine, "book off"},
         {screen::BookOnLine, "book on"}},
        {screen::InfoItem,
         [] { screen::InfoOn = !screen::InfoOn; },
         {screen::InfoOffLine, "info off"},
         {screen::InfoOnLine, "info on"}},
    };
    screen::DrawMenu();
    for (const Case& c : cases) {
        // Taken anew for every item; as each round ends with its setting restored, all items start
        // from the same picture.
        const std::vector<std::uint8_t> start = MenuPixels();
        EXPECT_EQ(c.Before.Text, Shown(c.Before)) << int(c.Item);
        c.Flip();
        screen::DrawMenuItem(c.Item);
        EXPECT_EQ(c.After.Text, Shown(c.After)) << int(c.Item);
        // Checked while the switched text is on the screen, because the next redraw would hide ink
        // that ran over the edge.
        EXPECT_TRUE(MenuInkInsideRows()) << int(c.Item);
        c.Flip();
        screen::DrawMenuItem(c.Item);
        // Turning back goes from " unmute" to "  mute", seven cells to six, so the redraw has to
        // blank the last cell as well.
        EXPECT_EQ(start, MenuPixels()) << int(c.Item);
    }
    EXPECT_TRUE(MenuInkInsideRows());
}

TEST_F(ScreenInEnglish, MenuItemsReadInEnglish) {
    // Leading blanks are part of the expected text: they fix where in its row a line starts, so a
    // shifted line fails as well.
    const Line lines[] = {
        {screen::NewGameLine1, "  new"},        {screen::NewGameLine2, "  game"},
        {screen::ComputerLine, "Computer"},     {screen::ThinkLine, "move now"},
        {screen::CoordinatesLine, " Coords"},   {screen::TurnBoardLine1, " flip"},
        {screen::TurnBoardLine2, " board"},     {screen::PrintMovesLine, " printer"},
        {screen::PrintPositionLine1, " print"}, {screen::PrintPositionLine2, "position"},
        {screen::ChooseBookLine1, "choose"},    {screen::ChooseBookLine2, "  book"},
    };
    screen::DrawMenu();
    for (const Line& line : lines) {
        EXPECT_EQ(line.Text, Shown(line));
    }
    EXPECT_TRUE(MenuInkInsideRows());
}

// The labels of the information panel, the clocks' names and the title bar, each with the cell
// after its room blank.
TEST_F(ScreenInEnglish, PanelLabelsReadInEnglishBeforeTheirValues) {
    struct Case {
        screen::Field Place;
        int Width;  // its room: the cells up to its value field, the marker or the panel's edge
        const char* Text;
    };
    const Case cases[] = {
        {screen::OpeningLabel, 10, "Opening:"},
        {screen::LevelLabel, 6, "Level:"},
        {screen::SearchLabel, 6, "Move:"},
        {screen::DepthLabel, 6, "Depth:"},
        {screen::EvaluationLabel, 10, "Score:"},
        {screen::WindowLabel, 19, "Alpha-beta window:"},
        {screen::BestLineLabel, 3, "PV:"},
        {screen::NodesLabel, 7, "Nodes:"},
        {screen::NodesPerSecondLabel, 9, "Nodes/s:"},
        {screen::TimeLabel, 5, "Time:"},
        {screen::WhiteNameField, 7, "white"},
        {screen::BlackNameField, 9, "black"},
    };
    // Both panels are drawn before any label is read, since the last two cases belong to the
    // clocks and the others to the information panel.
    screen::DrawInfoPanel();
    screen::DrawClockPanel();
    for (const Case& c : cases) {
        // One cell beyond the label's room is read as well. White ink there would turn the
        // expected blank into a character, which shows a label running over or a neighbour
        // starting too early.
        EXPECT_EQ(Padded(c.Text, c.Width), FieldText(c.Place, c.Width + 1, RaisedInk));
    }
    screen::DrawTitleBar();
    // The version is taken from the program's own constant, so the expected title follows when the
    // version changes.
    const std::string title = std::string("Rochadix version ") + screen::VersionText;
    EXPECT_EQ(title + " ",
              FieldText(screen::TitleField, static_cast<int>(title.size()) + 1, RaisedInk));
}

// The stroke font cannot be read back by glyphs: each line is compared with the English text
// drawn afresh in its colour and place, and must keep clear of the screen's edges.
TEST_F(ScreenInEnglish, TitleScreenLinesInEnglishFitTheScreen) {
    // The key has to be queued before the call, because nothing can be typed while TitleScreen is
    // running.
    platform::QueueKeys("x");
    screen::TitleScreen("0.14", " - 2026");
    struct Case {
        int Colour;
        int Y;
        const char* Text;
    };
    // Each line has a colour of its own, which lets the masks below separate them by colour alone,
    // without knowing where a line begins or ends.
    const Case cases[] = {
        {platform::LightGray, screen::TitleVersionY, "Version 0.14 - 2026"},
        {platform::LightRed, screen::TitleCreditY, "Chess against the computer"},
    };
    // Holds one mask per case in the order of the table. They must all be taken before the surface
    // is cleared for the reference drawing.
    std::vector<std::vector<bool>> shown;
    for (const Case& c : cases) {
        std::vector<bool> mask;
        bool atEdge = false;
        for (int y = 0; y < platform::ScreenHeight; ++y) {
            for (int x = 0; x < platform::ScreenWidth; ++x) {
                const bool ink = platform::GetPixel(x, y) == c.Colour;
                mask.push_back(ink);
                // Ink in columns 0 to 7 counts as touching the left edge; on the right, with a
                // width of 640, it is columns 633 to 639.
                atEdge = atEdge || (ink && (x < 8 || x > platform::ScreenWidth - 8));
            }
        }
        EXPECT_FALSE(atEdge) << c.Text;
        shown.push_back(mask);
    }
    // Removes the title screen so that the second set of masks contains nothing but the reference
    // text.
    platform::ClearDevice();
    // Justification, font and size have to match those of the title screen, as the masks are
    // compared pixel for pixel and a shift by one column would fail.
    platform::SetTextJustify(platform::CenterText, platform::CenterText);
    platform::SetTextStyle(platform::TriplexFont, 3);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        platform::SetColor(cases[k].Colour);
        platform::OutTextXY(platform::GetMaxX() / 2, cases[k].Y, cases[k].Text);
        std::vector<bool> mask;
        for (int y = 0; y < platform::ScreenHeight; ++y) {
            for (int x = 0; x < platform::ScreenWidth; ++x) {
                // Both reference lines stay on the surface together; picking out the case's own
                // colour keeps the first out of the second's mask.
                mask.push_back(platform::GetPixel(x, y) == cases[k].Colour);
            }
        }
        EXPECT_EQ(mask, shown[k]) << cases[k].Text;
    }
}

TEST_F(ScreenInEnglish, PieceImageRefusalsInEnglish) {
    struct Case {
        const char* Name;
        bool Write;
        const char* Message;
    };
    // The first file does not exist and the second has no bytes, which gives the two refusals: not
    // found, and too short with the actual and the needed size.
    const Case cases[] = {
        {"pieces_missing_en.vga", false, "ERROR: piece image file pieces_missing_en.vga not found"},
        {"pieces_empty_en.vga", true,
         "ERROR: piece image file pieces_empty_en.vga too short: 0 of 12048 bytes"},
    };
    for (const Case& c : cases) {
        // A file left by an interrupted run would turn the "not found" case into a different one.
        std::remove(c.Name);
        if (c.Write) {
            // Opening for writing and closing at once leaves an empty file, hence the 0 in the
            // expected message.
            std::fclose(std::fopen(c.Name, "wb"));
        }
        // The capture has to start before the call, since the refusal is printed during it.
        // Fetching the text below also ends the capture.
        testing::internal::CaptureStdout();
        EXPECT_EQ(0, screen::LoadPieceImagesFrom(c.Name)) << c.Name;
        // The whole output is compared, so the message must end in exactly one line break with
        // nothing printed around it.
        EXPECT_EQ(std::string(c.Message) + "\n", testing::internal::GetCapturedStdout());
        std::remove(c.Name);
    }
}

}  // namespace
