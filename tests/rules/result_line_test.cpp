// The result line under the move list, read back from the screen after game moves.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "devices/mouse.h"
#include "engine/level.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "shell/dispatch.h"
#include "shell/startup.h"
#include "tests/rules/position_fixture.h"
#include "tests/screen/screen_test_support.h"

namespace {

using namespace rules_test::pieces;

// Reads the full 23 characters of the field, trailing blanks included.
std::string ResultLine() {
    return screen_test::ReadField(screen::ResultField, 23);
}

TEST(ResultLine, EachWayAGameEndsByItself) {
    struct Case {
        std::function<void()> SetUp;
        std::vector<std::string> Moves;
        std::string Shown;
    };
    // Each set-up stops one move short of the end. The knight moves bring the position after g1f3
    // for the third time with moves 1, 5 and 9; the count of 49 needs one more quiet move; Kxe2
    // takes the rook and leaves king and knight against king.
    const Case cases[] = {
        {[] {},
         {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8", "g1f3"},
         "3xStellungswiederholung"},
        {[] { rules::ReversibleCount = 49; }, {"g1f3"}, "Remis (50 Z\x81ge-Regel)"},
        {[] {
             rules_test::SetUpPieces({{"e1", K}, {"e2", -R}, {"e8", -K}, {"b1", N}}, rules::White);
         },
         {"e1e2"},
         "Remis (Materialmangel)"},
        {[] { rules::HistoryIndex = rules::GameRecordSize - 1; }, {"e2e4"}, "Partie zu lang"},
    };
    for (const Case& c : cases) {
        platform::UseHeadless();
        platform::HeadlessReset();
        devices::MouseInit();
        shell::ResetProgram();
        rules::NewGame();
        // Runs after NewGame, which would otherwise undo its changes, and before the screen is
        // drawn from them.
        c.SetUp();
        screen::RedrawScreen();
        engine::ShowLevel();
        // The table holds the moves of both sides, so the program must not answer.
        screen::ComputerOff = 1;
        for (std::size_t i = 0; i + 1 < c.Moves.size(); ++i) {
            shell::Dispatch(c.Moves[i]);
            ASSERT_FALSE(rules::GameOver) << c.Shown << " move " << i;
        }
        // The line must still be blank before the last move, otherwise an old text could pass for
        // the result.
        EXPECT_EQ(std::string(23, ' '), ResultLine()) << c.Shown;
        shell::Dispatch(c.Moves.back());
        EXPECT_TRUE(rules::GameOver) << c.Shown;
        // Padding to 23 also proves that nothing else stands in the field: "Partie zu lang" has 14
        // characters and needs 9 blanks.
        EXPECT_EQ(c.Shown + std::string(23 - c.Shown.size(), ' '), ResultLine());
    }
}

}  // namespace
