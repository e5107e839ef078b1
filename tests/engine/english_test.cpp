// The engine's texts in English on the headless screen, read back from the pixels: the level
// dialogs and the level field, the score and the game's end in the information panel. Each is
// read a little beyond its field, so that a text too long for it (cut, or written over the
// neighbour) shows. In the pseudo-language, whose texts are longer, the level stays inside its
// field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/level.h"
#include "engine/search_info.h"
#include "platform/headless/headless.h"
#include "platform/text_catalog.h"
#include "record/think.h"
#include "screen/info_panels.h"
#include "screen/layout.h"
#include "screen/menu.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/english_screen.h"
#include "tests/platform/scratch_directory.h"
#include "tests/screen/screen_test_support.h"
#include "tests/shell/session.h"

namespace {

using rules_test::SetUpPieces;
using namespace rules_test::pieces;

// The text of a field and of the cells after it up to count, blanks included.
std::string Cells(const screen::Field& f, int count) {
    return screen_test::ReadField(f, count);
}

std::string Padded(const std::string& text, std::size_t count) {
    return text + std::string(count > text.size() ? count - text.size() : 0, ' ');
}

// A fresh program in English whose computer stays quiet unless a test makes it think.
void StartInEnglish() {
    session::Start();
    ASSERT_EQ(1, platform::ChooseLanguage(platform::EnglishLanguage));
    screen::ComputerOff = 1;
}

class EnglishEngine : public ScratchDirectory {
   protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        StartInEnglish();
    }

    void TearDown() override {
        shell::ResetProgram();
        ScratchDirectory::TearDown();
    }

    // The script run; the screen as the snapshot item saw it, put back on the surface.
    void RunToSnapshot(const std::string& before, const std::string& after) {
        const std::string png = (dir_ / "dialog.png").string();
        platform::QueueScript(before + "snapshot " + png + "\n" + after);
        shell::MainLoop();
        ASSERT_EQ(1, english_screen::LoadSnapshot(png));
    }
};

// The command strip while the number is typed (the prompt and the digits after it, up to the
// panel's edge), then the level field once it is entered. The longest numbers each dialog takes.
TEST_F(EnglishEngine, LevelDialogsAndTheLevelFieldFit) {
    const struct {
        const char* Word;
        const char* Number;
        const char* Strip;
        const char* Level;
    } cases[] = {
        {"st", "30", "Depth [1..30]: 30", "Search depth 30"},
        {"fz", "9999", "Fixed time/move: 9999", "9999 s/move (fixed)"},
        {"dz", "9999", "Avg. time/move: 9999", "9999 s/move (average)"},
        {"elo", "1850", "Elo [800..2000]: 1850", "Elo 1850"},
    };
    const int strip = screen::InputField.Width + 1;  // to the command panel's last cell
    const int level = screen::LevelField.Width + 2;  // to the screen's edge
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Word);
        RunToSnapshot(std::string("type ") + c.Word + "\\r\ntype " + c.Number + "\n", "");
        EXPECT_EQ(Padded(c.Strip, strip), Cells(screen::InputField, strip));
        StartInEnglish();
        session::Play(std::string(c.Word) + "\r" + c.Number + "\r");
        EXPECT_EQ(Padded(c.Level, level), Cells(screen::LevelField, level));
    }
    session::Play("as\r");
    EXPECT_EQ(Padded("Analysis", level), Cells(screen::LevelField, level));
}

// The evaluation field's scores, the longest mate distance included.
TEST_F(EnglishEngine, ScoresInTheEvaluationField) {
    const struct {
        std::int16_t Score;
        const char* Text;
    } cases[] = {
        {31998, "Mate"},          {31996, "Mate in 1"}, {-31993, "Mate in -3"},
        {-30001, "Mate in -999"}, {-35, "-0.35"},
    };
    const int cells = screen::EvaluationField.Width + 1;
    for (const auto& c : cases) {
        engine::ShowEvaluation(c.Score);
        EXPECT_EQ(Padded(c.Text, cells), Cells(screen::EvaluationField, cells)) << c.Score;
    }
}

// Black to move with no move: mated, or stalemated; the evaluation text and the result line.
TEST_F(EnglishEngine, TheGamesEndInThePanelAndUnderTheMoveList) {
    const struct {
        std::initializer_list<rules_test::Placed> Pieces;
        const char* Evaluation;
        const char* Result;
    } cases[] = {
        {{{"g1", K}, {"a8", R}, {"g8", -K}, {"f7", -P}, {"g7", -P}, {"h7", -P}},
         "Mate",
         "Checkmate"},
        {{{"f7", K}, {"g6", Q}, {"h8", -K}}, "Stalemate", "Stalemate"},
    };
    const int evaluation = screen::EvaluationTextField.Width + 2;  // the score field's width
    const int result = screen::ResultField.Width;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Result);
        StartInEnglish();
        SetUpPieces(c.Pieces, rules::Black);
        engine::LevelMode = engine::LevelFixedDepth;
        engine::SearchDepth = 3;
        screen::BookEnabled = false;
        record::Think();
        EXPECT_TRUE(rules::GameOver);
        EXPECT_EQ(Padded(c.Evaluation, evaluation), Cells(screen::EvaluationTextField, evaluation));
        EXPECT_EQ(Padded(c.Result, result), Cells(screen::ResultField, result));
    }
}

// The level field's longest text in the pseudo-language: cut with the mark in the field's last
// cell, the cells after it up to the screen's edge as they were.
TEST_F(EnglishEngine, ThePseudoLanguagesLevelIsCutInsideItsField) {
    ASSERT_EQ(1, platform::ChooseLanguage(platform::PseudoLanguage));
    const screen::Field& f = screen::LevelField;
    constexpr int CellsToTheEdge = 3;
    const std::string before = english_screen::PixelsAfter(f, CellsToTheEdge);
    session::Play("dz\r9999\r");
    ASSERT_GT(engine::LevelText().size(), f.Width);
    EXPECT_EQ(engine::LevelText().substr(0, f.Width - 1) + '\xAF', Cells(f, f.Width));
    EXPECT_TRUE(before == english_screen::PixelsAfter(f, CellsToTheEdge));
}

}  // namespace
