// Games and positions loaded as the game, from what other programs write, and refusals.
#include "record/game_load.h"

#include <gtest/gtest.h>

#include <cstring>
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
    // The first five cases reach this position by different spellings. The clock field is 4
    // because Nf3, Nc6, Bc4 and Bc5 follow the last pawn move.
    const char* italian = "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
    // Beyond the notations, the table holds what must be passed over: nested variations, $ codes,
    // remark lines, and marks such as "d4+?" and "Nc6#?" where there is neither check nor mate.
    // The last text has two games, and LastGame must choose the second, which begins at move 30
    // from its own FEN.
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
        ASSERT_EQ(1, record::LoadGameText(c.Pgn, record::LastGame, "test", false)) << c.Pgn;
        EXPECT_EQ(c.Fen, rules::CurrentFen()) << c.Pgn;
        // The load leaves the game standing after its last move, with nothing ahead to replay.
        EXPECT_EQ(rules::HistoryIndex, rules::ReplayEnd);
    }
}

TEST_F(GameLoad, APlayedGameSavedAndLoadedGivesTheSameMoves) {
    Play("e2e4\rc7c5\rg1f3\rd7d6\rd2d4\rc5d4\rf3d4\rg8f6\rb1c3\ra7a6\r");
    const std::string fen = rules::CurrentFen();
    ASSERT_EQ(1, record::KeepGame());
    std::string first;
    platform::ReadWholeFile(record::GamesFile, first);
    // Empties the board first, so the position compared below can come from the file alone.
    Play("an\r");
    ASSERT_EQ(1, record::LoadGameFile(record::GamesFile, 1));
    EXPECT_EQ(fen, rules::CurrentFen());
    EXPECT_EQ(10, rules::HistoryIndex);
    record::KeepGame();
    std::string after;
    platform::ReadWholeFile(record::GamesFile, after);
    EXPECT_EQ(first, after);  // a loaded game is kept already
    // The comparison starts at the White tag and so leaves out Event, Site, Date and Round. One
    // offset serves both texts, which works because those earlier tags take the same length in
    // each.
    const std::size_t names = first.find("[White ");
    EXPECT_EQ(first.substr(names), record::GamePgn().substr(names));
    // Taking back two of the ten half-moves keeps them for replay; "++" then goes forward to the
    // end of the loaded game again.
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
    // The ten loads run while this array is being filled, in the order of the list, and the loop
    // afterwards looks at the results. In the second text 5. Qe2 gives check along the open
    // e-file, and Nf3 does not answer it: the move has the right shape for the knight but is
    // illegal, and the message must count it as Black's fifth.
    const Case cases[] = {
        {record::LoadGameText("1. e4 e5 2. Ke3 *", record::LastGame, "test", false),
         "Partie 1 in test, Zug 2. Ke3 nicht m\x94glich"},
        {record::LoadGameText("1. e4 e5 2. Nf3 Nf6 3. Nxe5 Nxe4 4. Nf7 Nd2 5. Qe2 Nf3",
                              record::LastGame, "t", false),
         "Partie 1 in t, Zug 5... Nf3 nicht m\x94glich"},
        {record::LoadGameText("", record::LastGame, "leer", false), "Keine Partie in leer"},
        {record::LoadGameText("1. d4 *", 2, "t", false), "Partie 2 fehlt in t"},
        {record::LoadGameFile((dir_ / "nothing.pgn").string(), record::LastGame),
         "Datei nicht lesbar: "},
        {record::LoadFen("4k3/8/8/8/8/8/8/3KK3 w - - 0 1"),
         "FEN abgelehnt: nicht genau ein K\x94nig je Seite"},
        {record::LoadFen("4k3/8/8/8/8/8/4R3/4K3 w - - 0 1"),
         "FEN abgelehnt: die Seite nicht am Zug steht im Schach"},
        {record::LoadFen("4k3/8/8/8/8/8/8/4K3 w K - 0 1"),
         "FEN abgelehnt: Rochaderecht ohne K\x94nig und Turm"},
        {record::LoadGameText("[FEN \"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1\"]\n*", record::LastGame, "t",
                              false),
         "Partie 1 in t, FEN abgelehnt: die Seite nicht am Zug steht im Schach"},
        {record::LoadGameText("[FEN \"P3k3/8/8/8/8/8/8/4K3 w - - 0 1\"]\n*", record::LastGame, "t",
                              false),
         "Partie 1 in t, FEN abgelehnt: Bauer auf der ersten oder letzten Reihe"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0, c.Loaded) << c.Message;
        EXPECT_EQ(fen, rules::CurrentFen()) << c.Message;
    }
    // The running game has one move and is unfinished; a refused load must not write it out as if
    // it had been replaced.
    EXPECT_FALSE(std::filesystem::exists(record::GamesFile));
}

TEST_F(GameLoad, ASetUpPositionIsAGameOfItsOwn) {
    ASSERT_EQ(1, record::LoadFen("4k3/8/8/8/8/8/8/R3K2R b KQ - 0 30"));
    // The FEN is kept as given, clocks included, because the game's tags and its move numbers
    // start from it.
    EXPECT_EQ("4k3/8/8/8/8/8/8/R3K2R b KQ - 0 30", rules::StartFen);
    // Black's king move makes the half-move clock 1 and the move number 31; castling makes the
    // clock 2 and ends White's rights. Hence "b - - 2 31".
    Play("e8d7\re1c1\r");
    Play("fen\r");
    EXPECT_EQ("8/3k4/8/8/8/8/8/2KR3R b - - 2 31", rules::CurrentFen());
    EXPECT_EQ(
        rules::CurrentFen(),
        screen_test::ReadField(screen::MessageField, static_cast<int>(rules::CurrentFen().size())));
    // Two moves were played and three are taken back: the third finds none left and must stop at
    // the set-up position, not fall back to the usual opening array.
    Play("zu\rzu\rzu\r");
    EXPECT_EQ("4k3/8/8/8/8/8/8/R3K2R b KQ - 0 30", rules::CurrentFen());
    Play("e8d7\ren\r");
    std::string games;
    platform::ReadWholeFile(record::GamesFile, games);
    // The three tags stand in alphabetical order, and the pattern crosses their line ends, so a
    // change in the order of the tags fails here.
    EXPECT_NE(std::string::npos,
              games.find("[FEN \"4k3/8/8/8/8/8/8/R3K2R b KQ - 0 30\"]\n[PlyCount \"1\"]\n"
                         "[SetUp \"1\"]\n"))
        << games;
    // Black moves first, so the move text opens with "30..." and not with a move of White.
    EXPECT_NE(std::string::npos, games.find("\n30... Kd7 {")) << games;
}

// A fault in a game's text refuses that game by its number and ends with it: the games after
// it stay readable. A byte-order mark, a '[' in a tag's string, a ')' in a variation's comment
// and the "..." of a black move are no fault.
TEST_F(GameLoad, ABrokenGameIsRefusedByNumberAndTheOthersStayReadable) {
    // Just one of Fen and Message is set in each case, and the loop tells from Fen whether the
    // load must succeed.
    struct Case {
        const char* Pgn;
        std::int32_t Number;
        const char* Fen;      // loaded: the position it reaches
        const char* Message;  // or refused with this message
    };
    const char* bom = "\xEF\xBB\xBF[Event \"a\"]\n\n1. e4 *\n\n[Event \"b\"]\n\n1. d4 *\n";
    // Inside the quotes, "[x" and "[c]" must not start a tag, and the escaped quotes must not end
    // the string. Otherwise the count of games would be off and number 2 would be another text.
    const char* brackets =
        "[Event \"Blitz [x\"]\n[Site \"a \\\"b\\\" [c] \\\\\"]\n\n1. e4 e5 *\n\n"
        "[Event \"n\"]\n\n1. d4 d5 *\n";
    // The result closes the first game although its variation is still open, so 1. c4 belongs to
    // game 2.
    const char* openThenResult = "1. e4 (1. d4 d5 *\n\n1. c4 e5 *\n";
    // Here no result follows, and the new tag section has to end the broken game.
    const char* openThenTags = "[Event \"a\"]\n1. e4 (1. d4 d5\n\n[Event \"b\"]\n1. Nf3 *\n";
    // The "*" inside the open comment is plain comment text, so the tag section ends this game.
    // The closing brace in game 2 must not be taken for the missing one, or both games would melt
    // into one.
    const char* openComment =
        "1. e4 {never closed e5 *\n\n[Event \"b\"]\n\n1. d4 {[%emt 0:00:01]} d5 *\n";
    // CurrentFen names the square behind a pawn after its double step even where no enemy pawn
    // could capture there, hence d3 here and e6 in the next one.
    const char* d4 = "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1";
    const char* e4e5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2";
    // The null move "--" is refused like an impossible move and reported as Black's first. In the
    // last text the number is parted from its dots, "43. ...", and Bg7 must still be read as
    // Black's move.
    const Case cases[] = {
        {bom, 2, d4, nullptr},
        {brackets, 2, "rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR w KQkq d6 0 2", nullptr},
        {openThenResult, 1, nullptr, "Partie 1 in t, Variante nicht geschlossen"},
        {openThenResult, 2, "rnbqkbnr/pppp1ppp/8/4p3/2P5/8/PP1PPPPP/RNBQKBNR w KQkq e6 0 2",
         nullptr},
        {openThenTags, record::LastGame,
         "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 1 1", nullptr},
        {"1. e4 e5 (1... c5", record::LastGame, nullptr,
         "Partie 1 in t, Variante nicht geschlossen"},
        {"1. e4 (1. d4 {:)} d5) e5 *", 1, e4e5, nullptr},
        {openComment, 1, nullptr, "Partie 1 in t, Kommentar nicht geschlossen"},
        {openComment, 2, "rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR w KQkq d6 0 2", nullptr},
        {"1. e4 {never closed e5 *", 1, nullptr, "Partie 1 in t, Kommentar nicht geschlossen"},
        {"[Event \"x]\n\n1. e4 *\n", 1, nullptr, "Partie 1 in t, Tag-Text nicht geschlossen"},
        {"1. e4 -- 2. e5 *", 1, nullptr, "Partie 1 in t, Zug 1... -- nicht m\x94glich"},
        {"[FEN \"5b1k/7p/8/8/8/8/7P/7K b - - 0 43\"]\n\n43. ... Bg7 44. Kg2 *", 1,
         "7k/6bp/8/8/8/8/6KP/8 b - - 2 44", nullptr},
    };
    for (const Case& c : cases) {
        // Taken anew in each turn, since an accepted case replaces the game that the next refusal
        // must leave alone.
        const std::string before = rules::CurrentFen();
        const int loaded = record::LoadGameText(c.Pgn, c.Number, "t", false);
        if (c.Fen != nullptr) {
            EXPECT_EQ(1, loaded) << c.Pgn;
            EXPECT_EQ(c.Fen, rules::CurrentFen()) << c.Pgn;
        } else {
            EXPECT_EQ(0, loaded) << c.Pgn;
            EXPECT_EQ(before, rules::CurrentFen()) << c.Pgn;
            // Reads just as many characters as the message has, so the padding of the field does
            // not enter the comparison.
            EXPECT_EQ(c.Message, screen_test::ReadField(screen::MessageField,
                                                        static_cast<int>(strlen(c.Message))))
                << c.Pgn;
        }
    }
}

// %clk readings give each side the time it used between its readings, and a game may start
// with black; a time too long for a move counts as the longest one, however many there are.
TEST_F(GameLoad, ClockCommentsGiveEachSideItsOwnTime) {
    ASSERT_EQ(1, record::LoadGameText("[FEN \"4k3/7p/8/8/8/8/7P/4K3 b - - 0 30\"]\n\n"
                                      "30... Kd7 {[%clk 0:10:00]} 31. Kd2 {[%clk 0:20:00]} "
                                      "31... Ke7 {[%clk 0:09:30]} 32. Ke2 {[%clk 0:19:00]} "
                                      "32... Kf7 {[%clk 0:09:25]} *",
                                      1, "t", false));
    // Entries start at index 1, and each holds the running total of the side that moved, in
    // hundredths of a second. The first reading of a side has nothing before it and gives 0. Black
    // then goes from 10:00 to 9:30, 3000, and on to 9:25, 500 more, which makes 3500; White goes
    // from 20:00 to 19:00, 6000.
    EXPECT_EQ((std::vector<std::int32_t>{0, 0, 3000, 6000, 3500}),
              std::vector<std::int32_t>(rules::ClockRecord + 1, rules::ClockRecord + 6));
    EXPECT_EQ(6000, rules::WhiteClockTotal);
    EXPECT_EQ(3500, rules::BlackClockTotal);
    // 35 rounds of four half-moves make 140, 70 for each side. The knights only go back and forth,
    // so the load must also run on past repeated positions that would end a played game.
    std::string shuffle;
    for (int n = 0; n < 35; ++n) {
        shuffle +=
            "Nf3 {[%emt 99:59:59]} Nf6 {[%emt 0:00:07]} Ng1 {[%emt 99:59:59]} Ng8 "
            "{[%emt 0:00:07]} ";
    }
    ASSERT_EQ(1, record::LoadGameText(shuffle, 1, "t", false));
    ASSERT_EQ(140, rules::HistoryIndex);
    // The longest time for a move is 3600000 hundredths, ten hours. Without that limit 70 times
    // 99:59:59 would come to 2519993000, more than a 32-bit total can hold; with it the sum is
    // 252000000.
    EXPECT_EQ(70 * 3600000, rules::WhiteClockTotal);
    EXPECT_EQ(70 * 700, rules::BlackClockTotal);
    // Half-move 137 is White's 69th, as (137 + 1) / 2 = 69, so 69 limited times have been added up
    // by then.
    EXPECT_EQ(69 * 3600000, rules::ClockRecord[137]);
}

// A file of thousands of games, with a byte-order mark, is read a buffer at a time: the game
// asked for, the last one and LP's are found wherever the buffers cut the text.
TEST_F(GameLoad, TheGameAskedForIsFoundAmongThousands) {
    const char* moves[] = {"e4", "c5", "Nf3", "d6", "d4", "cxd4", "Nxd4", "Nf6", "Nc3"};
    // Gives a game of game % 9 + 1 half-moves, the k-th counted from 0 with a time of k seconds.
    // Neighbouring games thus differ in length and clocks, and a load that is off by one game
    // shows up.
    const auto movesOf = [&](int game) {
        std::string text;
        for (int k = 0; k <= game % 9; ++k) {
            text += (k % 2 == 0 ? std::to_string(k / 2 + 1) + ". " : std::string()) + moves[k] +
                    " {[%emt 0:00:0" + std::to_string(k) + "]} ";
        }
        return text;
    };
    // The first ending carries a variation with an hour on its comment. That time must not reach
    // the clocks; game 3000, which LastGame finds, has this ending because 3000 % 3 is 0.
    const char* results[] = {"(1. d4 d5 {[%emt 1:00:00]}) *", "1-0", "1/2-1/2"};
    std::string file = "\xEF\xBB\xBF";
    for (int game = 1; game <= 3000; ++game) {
        file += "[Event \"Spiel " + std::to_string(game) + "\"]\n[Round \"" +
                std::to_string(game % 7) + "\"]\n\n" + movesOf(game) + results[game % 3] + "\n\n";
    }
    const std::string many = (dir_ / "many.pgn").string();
    ASSERT_EQ(1, platform::ReplaceFile(many, file));
    for (const std::int32_t number : {1, 2345, 2999, record::LastGame}) {
        const int game = number == record::LastGame ? 3000 : number;
        // Loads the same moves from plain text first, to get the position and White's time that
        // the game from the big file must match.
        ASSERT_EQ(1, record::LoadGameText(movesOf(game), 1, "t", false));
        const std::string fen = rules::CurrentFen();
        const std::int32_t white = rules::WhiteClockTotal;
        ASSERT_EQ(1, record::LoadGameFile(many, number)) << number;
        EXPECT_EQ(1 + game % 9, rules::HistoryIndex) << number;
        EXPECT_EQ(fen, rules::CurrentFen()) << number;
        EXPECT_EQ(white, rules::WhiteClockTotal) << number;
    }
    // The new game comes before the change of GamesFile, so "lp" starts from an empty board. It
    // must load game 3000, with 1 + 3000 % 9 = 4 half-moves.
    Play("an\r");
    record::GamesFile = many;
    Play("lp\r");
    EXPECT_EQ(1 + 3000 % 9, rules::HistoryIndex);
}

// Play, end, start again with the last game of the file, go on, end: both games are kept.
TEST_F(GameLoad, AnInterruptedGameGoesOnWithLp) {
    Play("e2e4\re7e5\r");
    record::KeepGame();
    // Stands in for the restart of the program: the game in memory is gone, and the file is what
    // remains of it.
    record_session::StartUserGame();
    record::GamesFile = (dir_ / "partien.pgn").string();
    Play("lp\rg1f3\r");
    EXPECT_EQ(3, rules::HistoryIndex);
    // The continued game has a move more than the one in the file, so it is added as another entry
    // and the shorter one stays as it was.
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
    // The first script line fills the clipboard and the second types Ctrl+V (\x16). Play without a
    // text then runs what has been queued.
    platform::QueueScript("clipboard 4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1\ntype \x16\n");
    Play();
    EXPECT_EQ("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", rules::CurrentFen());
    Play("fen\r");
    EXPECT_EQ("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", platform::Clipboard);
    platform::Clipboard = "1. d4 d5 2. c4";
    Play("\x16");
    EXPECT_EQ(3, rules::HistoryIndex);
    // The king cannot reach e3, so the paste is refused as a whole: the count of 3 is that of the
    // game pasted before, and the two legal moves of this one leave no trace.
    platform::Clipboard = "1. d4 d5 2. Ke3";
    Play("\x16");
    EXPECT_EQ(3, rules::HistoryIndex);
    EXPECT_EQ(0u, screen_test::ReadField(screen::MessageField, 60)
                      .find("Partie 1 in der Zwischenablage, Zug 2. Ke3"));
    // An empty clipboard gets a message of its own and not the one for a text without a game.
    platform::Clipboard.clear();
    Play("\x16");
    EXPECT_EQ(0u, screen_test::ReadField(screen::MessageField, 60).find("Zwischenablage leer"));
    EXPECT_EQ(3, rules::HistoryIndex);
}

}  // namespace

namespace {

// These tests stop at the parsed games and do not load them onto the board, so a scratch directory
// is enough.
class PgnRead : public ScratchDirectory {};

// Clock comments set the clocks, tag strings keep their escaped characters; whatever a broken
// file holds is read without a fault.
TEST_F(PgnRead, ClockCommentsAndBrokenTextsAreRead) {
    const std::vector<record::PgnGame> games = record::ReadPgnGames(
        "1. e4 {[%emt 0:00:05]} e5 {[%clk 1:59:30.5]} 2. Nf3 {[%emt 9:99:99:99:99:99:99]} *");
    ASSERT_EQ(1u, games.size());
    // Times are in hundredths: 5 seconds give 500, and 1:59:30.5 gives 7170 * 100 = 717000, the
    // fraction being dropped. A %clk reading is stored as read; the time used is worked out later,
    // at loading. The time with too many parts counts as none, -1.
    EXPECT_EQ((std::vector<std::int32_t>{500, 717000, -1}), games[0].MoveTimes);
    const std::vector<record::PgnGame> tagged =
        record::ReadPgnGames("[Event \"Blitz [x\"]\n[Site \"a \\\"b\\\" [c] \\\\\"]\n1. e4 *");
    ASSERT_EQ(1u, tagged.size());
    EXPECT_EQ("Blitz [x", record::TagValue(tagged[0], "Event"));
    EXPECT_EQ("a \"b\" [c] \\", record::TagValue(tagged[0], "Site"));
    // The pieces break off at different points. Whatever games come of them, each move must have
    // its entry in MoveTimes, because the two lists are used side by side by index.
    for (const char* text : {"{", "(((", "[Event \"", "1.", "\x01\xff\x80 ;", "[a]", "%"}) {
        for (const record::PgnGame& game : record::ReadPgnGames(text)) {
            EXPECT_EQ(game.Moves.size(), game.MoveTimes.size()) << text;
        }
    }
}

// A file is read a buffer at a time: with the cut between two buffers at every place of a
// symbol, a command, a tag's string, a tag section in an open comment and a '%' line, it gives
// the games of the whole text.
TEST_F(PgnRead, AFileGivesTheGamesOfItsWholeTextWhereverTheBuffersCut) {
    // '%' opens a line in the last snippet and stands inside one in the first, so the reader must
    // still know after a cut whether a line has just begun.
    const std::string snippets[] = {
        "1. e4 {[%clk 1:02:03]} Nf3 %y 1-0\n",
        "[Event \"a \\\"b\\\" [c]\"]\n1. e4 *\n",
        "1. e4 {open\n[Event \"b\"]\n1. d4 *\n",
        "1. e4\n%x e5\n e5 *\n",
    };
    const std::string path = (dir_ / "cut.pgn").string();
    for (const std::string& snippet : snippets) {
        for (std::size_t cut = 0; cut <= snippet.size(); ++cut) {
            // A comment in front ends the first buffer cut characters into the snippet.
            const std::string text = "\xEF\xBB\xBF{" +
                                     std::string(record::PgnBufferSize - cut - 3 - 3, 'x') + "}\n" +
                                     snippet + snippet;
            ASSERT_EQ(1, platform::ReplaceFile(path, text));
            // Opened as binary, since a translation of line ends would shift the cut.
            std::FILE* file = std::fopen(path.c_str(), "rb");
            ASSERT_NE(nullptr, file);
            record::PgnText source;
            record::OpenPgnFile(source, file);
            std::vector<record::PgnGame> read;
            // One PgnGame serves for all reads, so tags or moves left over from the game before
            // would show as a difference below.
            for (record::PgnGame game; record::ReadPgnGame(source, game) == 1;) {
                read.push_back(game);
            }
            std::fclose(file);
            // The same text read from memory in one piece is the measure for the games read from
            // the file.
            const std::vector<record::PgnGame> whole = record::ReadPgnGames(text);
            ASSERT_EQ(whole.size(), read.size()) << snippet << cut;
            for (std::size_t i = 0; i < whole.size(); ++i) {
                EXPECT_EQ(whole[i].Tags, read[i].Tags) << snippet << cut;
                EXPECT_EQ(whole[i].Moves, read[i].Moves) << snippet << cut;
                EXPECT_EQ(whole[i].MoveTimes, read[i].MoveTimes) << snippet << cut;
                // Damage is compared as well: a fault has to be noticed in the same game, and
                // described alike, wherever the cut falls.
                EXPECT_EQ(whole[i].Damage, read[i].Damage) << snippet << cut;
            }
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
    // The fixed seed gives the same 300 texts on every run, so a failure can be repeated.
    std::mt19937 random(12);
    for (int n = 0; n < 300; ++n) {
        std::string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            // Every third text is made of random bytes; the others string together up to 39
            // pieces, which gets them deeper into the reader than noise would. A length of 0 gives
            // the empty text.
            text += n % 3 == 0 ? std::string(1, static_cast<char>(random() % 256))
                               : std::string(pieces[random() % std::size(pieces)]) + " ";
        }
        const std::string before = rules::CurrentFen();
        if (record::LoadGameText(text, record::LastGame, "t", false) == 0) {
            EXPECT_EQ(before, rules::CurrentFen()) << text;
        }
        // Checked after loads and refusals alike, as a text that was accepted may also leave the
        // board in disorder.
        EXPECT_TRUE(rules::BoardIsOk()) << text;
    }
}

}  // namespace
