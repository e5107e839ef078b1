/*
 * Pins down the exact texts and figures shown during a search: scores, windows, root counters,
 * node rates, root moves and the best line. The formatters for moves and lines read the global
 * move stack and PrincipalVariation, so those tests start from a fresh game and fill the globals
 * before calling them.
 */
#include "engine/search_info.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "tests/engine/engine_fixture.h"

namespace {

TEST(SearchInfo, ScoreTexts) {
    const struct {
        std::int16_t Score;
        const char* Text;
    } cases[] = {
        {31998, "Matt"},        {-31999, "Matt"},       {31996, "Matt in 1"},
        {-31997, "Matt in -1"}, {30001, "Matt in 999"}, {30000, "300.00"},
        {999, " 9.99"},         {1000, " 10.00"},       {150, " 1.50"},
        {-35, "-0.35"},         {1234, " 12.34"},       {-12345, "-123.45"},
        {0, " 0.00"},           {-31993, "Matt in -3"}, {31994, "Matt in 2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Text, engine::ScoreText(c.Score)) << c.Score;
    }
}

TEST(SearchInfo, WindowText) {
    EXPECT_EQ("[-320.00| 320.00]", engine::WindowText("", -32000, 32000));
    // Each bound is padded on the left to seven characters, so the columns stay aligned.
    EXPECT_EQ("? [-320.00|  -0.35]", engine::WindowText("? ", -32000, -35));
    EXPECT_EQ("! [   0.12| 320.00]", engine::WindowText("! ", 12, 32000));
}

TEST(SearchInfo, RootCounterAndMoveNumber) {
    EXPECT_EQ("(01|07)", engine::RootCounterText(7));
    EXPECT_EQ("(01|34)", engine::RootCounterText(34));
    EXPECT_EQ("(01|100)", engine::RootCounterText(100));
    EXPECT_EQ("05", engine::TwoDigits(5));
    EXPECT_EQ("12", engine::TwoDigits(12));
}

TEST(SearchInfo, NodesPerSecondDividesByAtLeastOneHundredth) {
    engine::NodeCount = 12345;
    // No time has passed between equal clock readings, so one hundredth is assumed: 12345 * 100 =
    // 1234500.
    EXPECT_EQ(1234500, engine::NodesPerSecond(platform::ElapsedTime(500, 500)));
    engine::NodeCount = 2000000000;
    // Here nodes times 100 is 2 * 10^11, which would overflow a 32-bit product.
    EXPECT_EQ(2000000000, engine::NodesPerSecond(100));
}

TEST(SearchInfo, RootMoveTexts) {
    engine_test::FreshGame();
    rules_test::SetUpPieces({{"e1", rules::King},
                             {"g1", rules::Knight},
                             {"e2", rules::Pawn},
                             {"g7", rules::Pawn},
                             {"h8", -rules::Rook},
                             {"e8", -rules::King}},
                            rules::White);
    rules::GenerateMoves(1);
    std::vector<std::string> texts;
    for (int i = 0; i < rules::ListStart[1]; ++i) {
        texts.push_back(engine::RootMoveText(i));
    }
    // Piece letters are German: S knight, B pawn, D queen, K king. Only presence is checked, not
    // the order of the list.
    for (const char* t : {"Sg1-f3", "Be2-e4", "Bg7xh8D", "Bg7-g8S", "Ke1-d1"}) {
        EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), t)) << t;
    }
}

TEST(SearchInfo, BestLineStopsAtTheTerminatorOrTheWidth) {
    engine_test::FreshGame();
    EXPECT_EQ("", engine::BestLineText(74));
    for (int k = 0; k < 20; ++k) {
        // Squares count ten per rank from a1 = 21, so 35 is e2 and 55 is e4.
        engine::PrincipalVariation[0][k] = {35, 55};
    }
    engine::PrincipalVariation[0][2].From = 0;
    EXPECT_EQ("e2e4 e2e4 ", engine::BestLineText(74));
    engine::PrincipalVariation[0][2].From = 35;
    // Each move takes five characters; fourteen fill 70, and a fifteenth would need 75, over the
    // width of 74.
    EXPECT_EQ(14u * 5, engine::BestLineText(74).size());
}

}  // namespace
