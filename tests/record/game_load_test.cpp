// Games and positions loaded as the game, from what other programs write, and refusals.
#include "record/game_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <random>

#include "platform/files.h"
#include "record/game_file.h"
#include "record/pgn_read.h"
#include "record/pgn_write.h"
#include "rules/fen.h"
#include "tests/record/record_session.h"

namespace {

using record_session::Play;

class GameLoad : public record_session::GameFileScratch {};

TEST_F(GameLoad, GamesInTheStylesOfOtherProgramsReachTheirPositions) {
    struct Case {
        const char* Pgn;
        const char* Fen;
    };
    const char* italian = "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
    const Case cases[] = {
        {"[Event \"x\"]\n[White \"a\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 *\n", italian},
        {"1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5", italian},
        {"1. e4 {Koenigsbauer} e5 (1... c5 2. Nf3 (2. c3) d6) 2. Nf3 $1 Nc6!? 3. Bc4 Bc5 1/2-1/2",
         italian},
        {"1. e2-e4 e7-e5 2. Ng1-f3 Nb8-c6 3. Bf1-c4 Bf8-c5", italian},
        {"1. e2e4 e7e5 2. g1f3 b8c6 3. f1c4 f8c5", italian},
        {"% from a tool\n; a remark\n1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O Nf6 5. d4 0-0",
         "r1bq1rk1/pppp1ppp/2n2n2/2b1p3/2BPP3/5N2/PPP2PPP/RNBQ1RK1 w - - 1 6"},
        {"1. e4 d5 2. e5 f5 3. exf6 e.p. Nxf6 4. d4+? Nc6#?",
         "r1bqkb1r/ppp1p1pp/2n2n2/3p4/3P4/8/PPP2PPP/RNBQKBNR w KQkq - 1 5"},
        {"[Event \"a\"]\n1. d4 *\n\n[Event \"b\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/R3K2R w "
         "KQ - 0 "
         "30\"]\n\n30. O-O-O Kf7 31. Rd7+ *\n",
         "8/3R1k2/8/8/8/8/8/2K4R b - - 3 31"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(1, record::LoadGameText(c.Pgn, 0, "test", false)) << c.Pgn;
        EXPECT_EQ(c.Fen, rules::CurrentFen()) << c.Pgn;
        EXPECT_EQ(rules::HistoryIndex, rules::ReplayEnd);
    }
}

TEST_F(GameLoad, APlayedGameSavedAndLoadedGivesTheSameMoves) {
    Play("e2e4\rc7c5\rg1f3\rd7d6\rd2d4\rc5d4\rf3d4\rg8f6\rb1c3\ra7a6\r");
    const std::string fen = rules::CurrentFen();
    ASSERT_EQ(1, record::KeepGame());
    std::string first;
    platform::ReadWholeFile(record::GamesFile, first);
    Play("an\r");
    ASSERT_EQ(1, record::LoadGameFile(record::GamesFile, 1));
    EXPECT_EQ(fen, rules::CurrentFen());
    EXPECT_EQ(10, rules::HistoryIndex);
    record::KeepGame();
    std::string after;
    platform::ReadWholeFile(record::GamesFile, after);
    EXPECT_EQ(first, after);  // a loaded game is kept already
    const std::size_t names = first.find("[White ");
    EXPECT_EQ(first.substr(names), record::GamePgn().substr(names));
    Play("zu\rzu\r");
    EXPECT_EQ(8, rules::HistoryIndex);
    Play("++");
    EXPECT_EQ(fen, rules::CurrentFen());
}

TEST_F(GameLoad, BadGamesAndPositionsAreRefusedAndTheGameStays) {
    Play("e2e4\r");
    const std::string fen = rules::CurrentFen();
    struct Case {
        int Loaded;
        const char* Message;
    };
    const Case cases[] = {
        {record::LoadGameText("1. e4 e5 2. Ke3 *", 0, "test", false),
         "Partie 1 in test, Zug 2. Ke3 nicht m\x94glich"},
        {record::LoadGameText("1. e4 e5 2. Nf3 Nf6 3. Nxe5 Nxe4 4. Nf7 Nd2 5. Qe2 Nf3", 0, "t",
                              false),
         "Partie 1 in t, Zug 5... Nf3 nicht m\x94glich"},
        {record::LoadGameText("", 0, "leer", false), "Keine Partie in leer"},
        {record::LoadGameText("1. d4 *", 2, "t", false), "Partie 2 fehlt in t"},
        {record::LoadGameFile((dir_ / "nothing.pgn").string(), 0), "Datei nicht lesbar: "},
        {record::LoadFen("4k3/8/8/8/8/8/8/3KK3 w - - 0 1"),
         "FEN abgelehnt: nicht genau ein K\x94nig je Seite"},
        {record::LoadFen("4k3/8/8/8/8/8/4R3/4K3 w - - 0 1"),
         "FEN abgelehnt: die Seite nicht am Zug steht im Schach"},
        {record::LoadFen("4k3/8/8/8/8/8/8/4K3 w K - 0 1"),
         "FEN abgelehnt: Rochaderecht ohne K\x94nig und Turm"},
        {record::LoadGameText("[FEN \"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1\"]\n*", 0, "t", false),
         "Partie 1 in t, FEN abgelehnt: die Seite nicht am Zug steht im Schach"},
        {record::LoadGameText("[FEN \"P3k3/8/8/8/8/8/8/4K3 w - - 0 1\"]\n*", 0, "t", false),
         "Partie 1 in t, FEN abgelehnt: Bauer auf der ersten oder letzten Reihe"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0, c.Loaded) << c.Message;
        EXPECT_EQ(fen, rules::CurrentFen()) << c.Message;
    }
    EXPECT_FALSE(std::filesystem::exists(record::GamesFile));
}

TEST_F(GameLoad, ASetUpPositionIsAGameOfItsOwn) {
    ASSERT_EQ(1, record::LoadFen("4k3/8/8/8/8/8/8/R3K2R b KQ - 0 30"));
    EXPECT_EQ("4k3/8/8/8/8/8/8/R3K2R b KQ - 0 30", rules::StartFen);
    Play("e8d7\re1c1\r");
    Play("fen\r");
    EXPECT_EQ("8/3k4/8/8/8/8/8/2KR3R b - - 2 31", rules::CurrentFen());
    EXPECT_EQ(
        rules::CurrentFen(),
        screen_test::ReadField(screen::MessageField, static_cast<int>(rules::CurrentFen().size())));
    Play("zu\rzu\rzu\r");
    EXPECT_EQ("4k3/8/8/8/8/8/8/R3K2R b KQ - 0 30", rules::CurrentFen());
    Play("e8d7\ren\r");
    std::string games;
    platform::ReadWholeFile(record::GamesFile, games);
    EXPECT_NE(std::string::npos,
              games.find("[FEN \"4k3/8/8/8/8/8/8/R3K2R b KQ - 0 30\"]\n[PlyCount \"1\"]\n"
                         "[SetUp \"1\"]\n"))
        << games;
    EXPECT_NE(std::string::npos, games.find("\n30... Kd7 {")) << games;
}

// Play, end, start again with the last game of the file, go on, end: both games are kept.
TEST_F(GameLoad, AnInterruptedGameGoesOnWithLp) {
    Play("e2e4\re7e5\r");
    record::KeepGame();
    record_session::StartUserGame();
    record::GamesFile = (dir_ / "partien.pgn").string();
    Play("lp\rg1f3\r");
    EXPECT_EQ(3, rules::HistoryIndex);
    record::KeepGame();
    std::string games;
    platform::ReadWholeFile(record::GamesFile, games);
    EXPECT_NE(std::string::npos, games.find("1. e4 {[%emt 0:00:00]} 1... e5 {[%emt 0:00:00]} *"));
    EXPECT_NE(std::string::npos, games.find("1... e5 {[%emt 0:00:00]} 2. Nf3 {[%emt 0:00:00]} *"));
}

// Ctrl+C copies the game as PGN, Ctrl+V pastes a FEN or a game; "FEN" copies the position.
TEST_F(GameLoad, TheClipboardCarriesGamesAndPositions) {
    Play("e2e4\re7e5\r\x03");
    EXPECT_EQ(record::GamePgn(), platform::Clipboard);
    EXPECT_NE(std::string::npos, platform::Clipboard.find("\n1. e4 {[%emt 0:00:00]} 1... e5 {"));
    platform::QueueScript("clipboard 4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1\ntype \x16\n");
    Play();
    EXPECT_EQ("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", rules::CurrentFen());
    Play("fen\r");
    EXPECT_EQ("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", platform::Clipboard);
    platform::Clipboard = "1. d4 d5 2. c4";
    Play("\x16");
    EXPECT_EQ(3, rules::HistoryIndex);
    platform::Clipboard = "1. d4 d5 2. Ke3";
    Play("\x16");
    EXPECT_EQ(3, rules::HistoryIndex);
    EXPECT_EQ(0u, screen_test::ReadField(screen::MessageField, 60)
                      .find("Partie 1 in der Zwischenablage, Zug 2. Ke3"));
    platform::Clipboard.clear();
    Play("\x16");
    EXPECT_EQ(0u, screen_test::ReadField(screen::MessageField, 60).find("Zwischenablage leer"));
    EXPECT_EQ(3, rules::HistoryIndex);
}

}  // namespace

namespace {

// Clock comments set the clocks; whatever a broken file holds is read without a fault.
TEST(PgnRead, ClockCommentsAndBrokenTextsAreRead) {
    const std::vector<record::PgnGame> games = record::ReadPgnGames(
        "1. e4 {[%emt 0:00:05]} e5 {[%clk 1:59:30.5]} 2. Nf3 {[%emt 9:99:99:99:99:99:99]} *");
    ASSERT_EQ(1u, games.size());
    EXPECT_EQ((std::vector<std::int32_t>{500, 717000, -1}), games[0].MoveTimes);
    for (const char* text : {"{", "(((", "[Event \"", "1.", "\x01\xff\x80 ;", "[a]", "%"}) {
        for (const record::PgnGame& game : record::ReadPgnGames(text)) {
            EXPECT_EQ(game.Moves.size(), game.MoveTimes.size()) << text;
        }
    }
}

}  // namespace

namespace {

// Texts of PGN pieces in random order, and random bytes: each is loaded or refused, and a
// refused one leaves the game exactly as it was.
TEST_F(GameLoad, RandomTextsAreLoadedOrRefusedWithoutHarm) {
    const char* const pieces[] = {"1.",  "2...", "e4",  "e5",    "Nf3",           "Nc6",
                                  "Bb5", "a6",   "O-O", "0-0-0", "exd5",          "e8=Q",
                                  "{",   "}",    "(",   ")",     "[Event \"x\"]", "[FEN \"",
                                  "\"]", "$1",   "!?",  "*",     "1-0",           "%",
                                  ";",   "\n",   " ",   "e.p.",  "Kxe8",          "[%emt 1:00]",
                                  "\\",  "\x81"};
    std::mt19937 random(12);
    for (int n = 0; n < 300; ++n) {
        std::string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            text += n % 3 == 0 ? std::string(1, static_cast<char>(random() % 256))
                               : std::string(pieces[random() % std::size(pieces)]) + " ";
        }
        const std::string before = rules::CurrentFen();
        if (record::LoadGameText(text, 0, "t", false) == 0) {
            EXPECT_EQ(before, rules::CurrentFen()) << text;
        }
        EXPECT_TRUE(rules::BoardIsOk()) << text;
    }
}

}  // namespace
