// The hint at the board and the game analysed: what the player sees and what the game file keeps.
#include "record/game_analysis.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/level.h"
#include "engine/search.h"
#include "platform/files.h"
#include "record/game_load.h"
#include "record/pgn_write.h"
#include "rules/move_entry.h"
#include "rules/san.h"
#include "tests/record/record_session.h"

namespace {

using record_session::Bells;
using record_session::ListRow;
using record_session::Play;

// Black leaves the queen to the knight on its second move; the rest is ordinary play.
const char HangingQueen[] =
    "[Event \"x\"]\n\n1. e4 e5 2. Nf3 Qg5 3. Nxg5 Nc6 4. Nf3 Nf6 5. Nc3 Bb4 *\n";

class GameAnalysis : public record_session::GameFileScratch {};

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

std::string SearchState() {
    return screen_test::ReadField(screen::SearchField, 16);
}

TEST_F(GameAnalysis, HintStandsInTheCommandFieldForEnterAndIsNotedInTheGame) {
    Play("e2e4\re7e5\r");
    platform::AdvanceVirtualTime(700);
    const std::int32_t whiteBefore = rules::WhiteClockTotal;
    Play("tipp\r");
    const std::string hint = session::CommandField();
    ASSERT_EQ(4u, hint.size()) << hint;
    EXPECT_EQ(2, rules::HistoryIndex);
    EXPECT_EQ(0, Bells());
    const std::string shown = SearchState();  // "Tipp: Sg1-f3" for g1f3, the rest cleared
    EXPECT_EQ("Tipp: ", shown.substr(0, 6));
    EXPECT_EQ(hint.substr(0, 2), shown.substr(7, 2)) << shown;
    EXPECT_EQ(hint.substr(2, 2), shown.substr(10, 2)) << shown;
    EXPECT_EQ("    ", shown.substr(12)) << shown;
    EXPECT_EQ(whiteBefore, rules::WhiteClockTotal);  // the clock goes on, charged at the move

    Play("\r");
    ASSERT_EQ(3, rules::HistoryIndex);
    EXPECT_EQ(rules::UpperCaseText(hint), rules::MoveEntryText(rules::GameRecord[3]));
    EXPECT_GT(rules::WhiteClockTotal, whiteBefore + 700);  // the thought before and the hint's
    const std::string pgn = record::GamePgn();
    const std::string san = rules::GameSan()[2];
    EXPECT_NE(std::string::npos, pgn.find("{Tipp: " + san + " (")) << pgn;
    EXPECT_LT(pgn.find("{Tipp: "), pgn.find("2. " + san)) << pgn;
}

// The computer's next think is the same with a hint before it or without: same move, same nodes.
TEST_F(GameAnalysis, AHintLeavesTheComputersNextThinkAsItWas) {
    struct Run {
        rules::Move Move;
        std::int32_t Nodes;
    };
    const auto play = [](const char* between) {
        record_session::StartUserGame();
        screen::ComputerOff = 0;
        engine::LevelMode = engine::LevelFixedDepth;
        engine::SearchDepth = 5;
        screen::BookEnabled = false;
        Play("e2e4\r");
        Play(between);
        Play("d2d4\r");
        return Run{rules::GameRecord[4], engine::NodeCount};
    };
    const Run plain = play("");
    const Run hinted = play("tipp\r\x1b");
    EXPECT_TRUE(rules::SameMove(plain.Move, hinted.Move));
    EXPECT_GT(plain.Nodes, 0);
    EXPECT_EQ(plain.Nodes, hinted.Nodes);
}

TEST_F(GameAnalysis, EscClearsTheHintAndAnEndedGameGetsNone) {
    Play("tipp\r\x1b");
    EXPECT_EQ("", session::CommandField());
    EXPECT_EQ(0, rules::HistoryIndex);
    ASSERT_EQ(1, record::LoadFen("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1"));
    platform::ToneLog.clear();
    Play("tipp\r");
    EXPECT_EQ(1, Bells());
    EXPECT_EQ("", session::CommandField());
}

TEST_F(GameAnalysis, TheHangingQueenAloneIsABlunderOnScreenAndInTheFile) {
    ASSERT_EQ(1, record::LoadGameText(HangingQueen, 1, "text", false));
    engine::MoveTime = 100;
    Play("pa\r");
    for (int k = 1; k <= rules::HistoryIndex; ++k) {
        ASSERT_GE(record::MoveLoss(k), 0) << k;
        if (k == 4) {
            EXPECT_EQ("??", record::MoveMark(k));
        } else {
            EXPECT_NE("??", record::MoveMark(k)) << k;
        }
    }
    EXPECT_NE(std::string::npos, ListRow(2).find("Dd8-g5??")) << ListRow(2);
    // The whole summary stands in the message row, the black side's loss not cut off.
    const std::string message =
        screen_test::ReadField(screen::MessageField, screen::MessageField.Width);
    EXPECT_NE(std::string::npos, message.find("11/11 Stellungen")) << message;
    EXPECT_NE(std::string::npos, message.find(", Schwarz ")) << message;

    const std::string pgn = record::GamePgn();
    EXPECT_NE(std::string::npos, pgn.find("Qg5 $4 {[%emt")) << pgn;
    EXPECT_EQ(10, Count(pgn, "[%eval ")) << pgn;
    EXPECT_NE(std::string::npos, pgn.find("{Mittlerer Verlust (cp): Weiss ")) << pgn;
    ASSERT_EQ(1, record::LoadGameText(pgn, 1, "text", false));
    EXPECT_EQ(10, rules::HistoryIndex);
}

// A game set up with black to move keeps its first row's number when the marks are written.
TEST_F(GameAnalysis, MarksOfAGameStartedByBlackStandInTheirRows) {
    ASSERT_EQ(1, record::LoadFen("6k1/p4ppp/8/8/8/8/5PPP/1R4K1 b - - 0 30"));
    Play("a7a6\rb1b8\r");
    const std::string mate = ListRow(2);
    record::AnalyseGame();
    EXPECT_EQ(" 30. ...       a7-a6??", ListRow(1).substr(0, 22)) << ListRow(1);
    EXPECT_EQ(mate, ListRow(2));
}

// Another program reads the annotated game without a word and keeps every score in place.
TEST_F(GameAnalysis, PgnExtractReadsEveryScoreBack) {
    const char* tool = "/usr/games/pgn-extract";
    if (!std::filesystem::exists(tool)) {
        GTEST_SKIP() << "pgn-extract is not installed";
    }
    ASSERT_EQ(1, record::LoadFen("6k1/p4ppp/8/8/8/8/5PPP/1R4K1 b - - 0 30"));
    Play("a7a6\rb1b8\r");  // no luft: a blunder into a mate in one; the mate itself has no score
    record::AnalyseGame();
    const std::filesystem::path in = dir_ / "in.pgn";
    const std::filesystem::path out = dir_ / "out.pgn";
    const std::filesystem::path log = dir_ / "log.txt";
    ASSERT_EQ(1, platform::ReplaceFile(in.string(), record::GamePgn()));
    const std::string command = std::string(tool) + " -s -o " + out.string() + " " + in.string() +
                                " > " + log.string() + " 2>&1";
    ASSERT_EQ(0, std::system(command.c_str()));
    std::string said;
    std::string read;
    platform::ReadWholeFile(log.string(), said);
    platform::ReadWholeFile(out.string(), read);
    EXPECT_EQ("", said);
    EXPECT_NE(std::string::npos, read.find("a6 $4 { [%emt 0:00:00] } { [%eval #1] } 31. Rb8#"))
        << read;
    EXPECT_EQ(1, Count(read, "[%eval "));
}

}  // namespace

namespace {

constexpr int MiddleY = (screen::GraphRect.Y1 + screen::GraphRect.Y2) / 2;

// Columns of the graph where a white bar rises at least this far above the middle line.
std::vector<int> TallWhiteColumns(int height) {
    std::vector<int> columns;
    for (int x = screen::GraphRect.X1; x <= screen::GraphRect.X2; ++x) {
        if (platform::Pixels[MiddleY - height][x] == platform::White) {
            columns.push_back(x);
        }
    }
    return columns;
}

int MarkerColumn() {
    for (int x = screen::GraphRect.X1; x <= screen::GraphRect.X2; ++x) {
        if (platform::Pixels[screen::GraphRect.Y1][x] == platform::LightRed) {
            return x;
        }
    }
    return -1;
}

// The graph turns where the queen is lost, its marker follows the replay buttons, and a click
// on it brings the rows back. The analysis' time goes on no clock.
TEST_F(GameAnalysis, GraphTurnsAtTheBlunderAndItsMarkerFollowsReplay) {
    ASSERT_EQ(1, record::LoadGameText(HangingQueen, 1, "text", false));
    engine::MoveTime = 100;
    const auto rows = record_session::MoveListArea();
    Play("gr\r");
    EXPECT_NE(rows, record_session::MoveListArea());
    Play("pa\r");
    EXPECT_EQ(screen::TimeText(0), screen_test::ReadField(screen::WhiteClockField, 8));
    platform::SavePng((dir_ / "graph.png").string());
    const int slot = (screen::GraphRect.X2 - screen::GraphRect.X1 + 1) / 11;
    const std::vector<int> tall = TallWhiteColumns(100);
    ASSERT_FALSE(tall.empty());
    EXPECT_GE(tall.front(), screen::GraphRect.X1 + 4 * slot);  // no earlier than position 4
    EXPECT_LE(tall.front(), screen::GraphRect.X1 + 5 * slot);
    EXPECT_EQ(screen::GraphRect.X2, tall.back());
    const int end = MarkerColumn();
    EXPECT_GT(end, screen::GraphRect.X1 + 10 * slot);
    record_session::ClickButton(record_session::ButtonOne);
    EXPECT_EQ(9, rules::HistoryIndex);
    EXPECT_NEAR(end - slot, MarkerColumn(), 2);

    platform::QueueClick(540, 200, 0);
    Play();
    EXPECT_EQ(-1, MarkerColumn());
    EXPECT_NE(std::string::npos, ListRow(2).find("Dd8-g5??")) << ListRow(2);
    EXPECT_EQ(std::string::npos, ListRow(5).find("Lf8-b4")) << ListRow(5);  // taken back
}

}  // namespace

namespace {

rules::Move SomeMove(std::int16_t from) {
    return {from, static_cast<std::int16_t>(from + 10), 0, 0, 0, 0, 0};
}

void Note(int k, std::int16_t whiteScore) {
    record::PositionNotes[k].Analysed = true;
    record::PositionNotes[k].Score = whiteScore;
    record::PositionNotes[k].Best = SomeMove(21);
}

// Half-move 1 is white's, 2 black's; scores are white's view, a mate capped like a won position.
TEST(MoveMarks, LossesFromEitherSideMeetTheirThresholds) {
    struct Case {
        int HalfMove;
        std::int16_t Before, After;
        const char* Mark;
        const char* Nag;
    };
    const Case cases[] = {
        {1, 30, -19, "", ""},       {1, 30, -20, "?!", "$6"}, {2, -100, -1, "?!", "$6"},
        {2, -100, 0, "?", "$2"},    {2, 0, 299, "?", "$2"},   {2, 0, 300, "??", "$4"},
        {1, -300, 0, "", ""},       {1, 31998, 1200, "", ""}, {1, 31998, 700, "??", "$4"},
        {2, -31997, -1000, "", ""},
    };
    for (const Case& c : cases) {
        record::ResetGameAnalysis();
        rules::GameRecord[c.HalfMove] = SomeMove(31);
        Note(c.HalfMove - 1, c.Before);
        Note(c.HalfMove, c.After);
        EXPECT_EQ(c.Mark, record::MoveMark(c.HalfMove)) << c.HalfMove << " " << c.After;
        EXPECT_EQ(c.Nag, record::MoveNag(c.HalfMove)) << c.HalfMove << " " << c.After;
    }
    record::PositionNotes[1].Best = rules::GameRecord[2];  // the best move found loses nothing
    EXPECT_EQ(0, record::MoveLoss(2));
    record::PositionNotes[1].Analysed = false;
    EXPECT_EQ(-1, record::MoveLoss(2));
    EXPECT_EQ("", record::MoveMark(2));
}

TEST(MoveMarks, ScoresReadAsOtherToolsWriteThem) {
    struct Case {
        int Position;  // white to move in the even ones
        std::int16_t WhiteScore;
        const char* Eval;
    };
    const Case cases[] = {
        {1, 23, "[%eval 0.23]"},    {2, -5, "[%eval -0.05]"}, {2, -1234, "[%eval -12.34]"},
        {2, 31998, "[%eval #1]"},   {1, 31997, "[%eval #1]"}, {1, -31996, "[%eval #-2]"},
        {2, -31995, "[%eval #-2]"},
    };
    for (const Case& c : cases) {
        record::ResetGameAnalysis();
        Note(c.Position, c.WhiteScore);
        EXPECT_EQ(c.Eval, record::EvalCommand(c.Position)) << c.WhiteScore;
    }
    record::PositionNotes[2].Best = {};  // no move: the game ended there
    EXPECT_EQ("", record::EvalCommand(2));
}

}  // namespace
