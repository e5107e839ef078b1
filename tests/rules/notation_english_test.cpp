// The notation a person reads and types, in German and in English: piece letters by language,
// while move entry and game files keep their own.
#include <gtest/gtest.h>

#include <string>

#include "engine/search_info.h"
#include "platform/text_catalog.h"
#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/move_entry.h"
#include "rules/notation.h"
#include "rules/san.h"

namespace {

class NotationInLanguages : public ::testing::Test {
   protected:
    void TearDown() override {
        platform::ChooseLanguage(platform::GermanLanguage);
    }

    static void SetUpFen(const char* text) {
        rules::NewGame();
        rules::FenPosition fen;
        ASSERT_EQ(rules::FenFault::FenOk, rules::ParseFenText(text, fen)) << text;
        rules::SetFenPosition(fen);
    }

    static void Choose(const char* language) {
        ASSERT_EQ(1, platform::ChooseLanguage(language)) << language;
    }
};

inline constexpr const char* Languages[] = {platform::GermanLanguage, platform::EnglishLanguage};

// The move as entry takes it, made at ply 0: the move list's notation and the thinking
// panel's root move (which names the pawn too) in each language; the SAN of game files stays.
TEST_F(NotationInLanguages, MoveListAndThinkingPanelTakeTheLanguagesLetters) {
    struct Case {
        const char* Fen;
        const char* Entry;
        const char* List[2];  // German, English
        const char* Root[2];
        const char* San;
    };
    const Case cases[] = {
        {rules::InitialFen, "G1F3", {"Sg1-f3", "Ng1-f3"}, {"Sg1-f3", "Ng1-f3"}, "Nf3"},
        {rules::InitialFen, "E2E4", {"e2-e4", "e2-e4"}, {"Be2-e4", "Pe2-e4"}, "e4"},
        {"4k3/8/8/1p6/8/8/8/4KB2 w - - 0 1",
         "F1B5",
         {"Lf1xb5+", "Bf1xb5+"},
         {"Lf1xb5", "Bf1xb5"},
         "Bxb5+"},
        {"k7/8/8/8/8/8/8/4K2R w K - 0 1", "E1G1", {"O-O", "O-O"}, {"Ke1-g1", "Ke1-g1"}, "O-O"},
        {"k6r/6P1/8/8/8/8/8/4K3 w - - 0 1",
         "G7H8S",
         {"Sg7xh8", "Ng7xh8"},
         {"Bg7xh8S", "Pg7xh8N"},
         "gxh8=N"},
        {"7k/8/8/8/8/8/p7/1R2K3 b - - 0 1",
         "A2B1D",
         {"Da2xb1+", "Qa2xb1+"},
         {"Ba2xb1D", "Pa2xb1Q"},
         "axb1=Q+"},
        {"7k/8/8/8/8/8/3K4/3Q3r b - - 0 1",
         "H1D1",
         {"Th1xd1+", "Rh1xd1+"},
         {"Th1xd1", "Rh1xd1"},
         "Rxd1+"},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 2; ++k) {
            Choose(Languages[k]);
            SetUpFen(c.Fen);
            const int made = rules::MakeMoveText(c.Entry);
            ASSERT_GE(made, 0) << c.Entry;
            const rules::Move move = rules::MoveStack[made];
            EXPECT_EQ(c.List[k], rules::MoveNotation(move)) << Languages[k];
            rules::UnmakeMove(made);  // the thinking panel names the move before it is made
            EXPECT_EQ(c.Root[k], engine::RootMoveText(made)) << Languages[k];
            EXPECT_EQ(c.San, rules::SanText(move)) << Languages[k];
        }
    }
}

// A typed move in any case: English letters read in English with P the pawn, German ones read
// in both; B names a German pawn only in German.
TEST_F(NotationInLanguages, TypedMovesReadTheLanguagesLetters) {
    struct Case {
        const char* Fen;
        const char* Text;
        const char* Played[2];  // German, English: the move entry's text, "" refused
    };
    const char* start = rules::InitialFen;
    const char* open = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    const char* pawnAndBishop = "4k3/8/8/8/1P6/8/8/4KB2 w - - 0 1";
    const Case cases[] = {
        {start, "Nf3", {"g1f3", "g1f3"}},
        {start, "sf3", {"g1f3", "g1f3"}},
        {start, "Pe4", {"", "e2e4"}},
        {start, "BE4", {"e2e4", ""}},
        {open, "Bb5", {"f1b5", "f1b5"}},
        {open, "Lb5", {"f1b5", "f1b5"}},
        {open, "bc4", {"", "f1c4"}},
        {pawnAndBishop, "Bb5", {"", "f1b5"}},
        {pawnAndBishop, "b5", {"b4b5", "b4b5"}},
        {pawnAndBishop, "pb5", {"", "b4b5"}},
        {"7k/P7/8/8/8/8/8/4K3 w - - 0 1", "a8=n", {"a7a8s", "a7a8s"}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 2; ++k) {
            Choose(Languages[k]);
            SetUpFen(c.Fen);
            rules::Move move{};
            const int read = rules::ParseTypedMove(c.Text, move);
            EXPECT_EQ(c.Played[k],
                      read == 1 ? rules::LowerCaseText(rules::MoveEntryText(move)) : std::string())
                << c.Fen << " " << c.Text << " " << Languages[k];
        }
    }
}

// After the two squares the fifth letter: German ones in both languages, English ones in
// English only; in German they give the queen, as any other letter does.
TEST_F(NotationInLanguages, PromotionLetterAfterTheSquares) {
    struct Case {
        const char* Text;
        rules::PieceCode Promotion[2];  // German, English
    };
    const Case cases[] = {
        {"A7A8S", {rules::Knight, rules::Knight}}, {"A7A8L", {rules::Bishop, rules::Bishop}},
        {"A7A8T", {rules::Rook, rules::Rook}},     {"A7A8N", {rules::Queen, rules::Knight}},
        {"A7A8B", {rules::Queen, rules::Bishop}},  {"A7A8R", {rules::Queen, rules::Rook}},
        {"A7A8Q", {rules::Queen, rules::Queen}},   {"A7A8P", {rules::Queen, rules::Queen}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 2; ++k) {
            Choose(Languages[k]);
            SetUpFen("7k/P7/8/8/8/8/8/4K3 w - - 0 1");
            const int made = rules::MakeMoveText(c.Text);
            ASSERT_GE(made, 0) << c.Text;
            EXPECT_EQ(c.Promotion[k], rules::MoveStack[made].Promotion)
                << c.Text << " " << Languages[k];
        }
    }
}

}  // namespace
