// The game's texts in English: the result line, the message row, the search panel, the game
// file and the printer; and a game written in one language loads right in the other.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/level.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/printer.h"
#include "platform/text_catalog.h"
#include "record/game_analysis.h"
#include "record/game_file.h"
#include "record/game_load.h"
#include "record/pgn_write.h"
#include "record/printer_log.h"
#include "rules/fen.h"
#include "rules/san.h"
#include "tests/record/record_session.h"

namespace {

using record_session::Play;

std::string Trimmed(const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// A field's whole width read back: a text cut to fit would show its mark there.
std::string FieldText(const screen::Field& f) {
    return Trimmed(screen_test::ReadField(f, f.Width));
}

// A catalogue of these entries as msgfmt writes it, little-endian, with no hash table.
std::string MoBytes(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string bytes;
    const auto word = [&bytes](std::size_t w) {
        for (int i = 0; i < 4; ++i) {
            bytes += static_cast<char>((w >> (8 * i)) & 0xff);
        }
    };
    const std::size_t n = entries.size();
    const std::size_t originals = 28;
    const std::size_t translations = originals + 8 * n;
    std::size_t at = translations + 8 * n;
    for (const std::size_t w : {std::size_t{0x950412de}, std::size_t{0}, n, originals, translations,
                                std::size_t{0}, at}) {
        word(w);
    }
    std::string texts;
    for (const bool original : {true, false}) {
        for (const auto& [id, text] : entries) {
            const std::string& s = original ? id : text;
            word(s.size());
            word(at);
            texts += s + '\0';
            at += s.size() + 1;
        }
    }
    return bytes + texts;
}

class EnglishRecord : public record_session::GameFileScratch {
   protected:
    void SetUp() override {
        if (const char* user = std::getenv("USER")) {
            user_ = user;
        }
        setenv("USER", "", 1);  // the person is named by the program
        GameFileScratch::SetUp();
        ASSERT_EQ(1, platform::ChooseLanguage(platform::EnglishLanguage));
    }

    void TearDown() override {
        platform::ChooseLanguage(platform::GermanLanguage);
        GameFileScratch::TearDown();
        if (user_) {
            setenv("USER", user_->c_str(), 1);
        } else {
            unsetenv("USER");
        }
    }

    std::optional<std::string> user_;
};

// Each rule's end in the result line under the move list and as the game file's comment.
TEST_F(EnglishRecord, EachDrawIsNamedInTheResultLineAndTheGameFile) {
    const struct {
        const char* Fen;
        const char* Keys;
        const char* Line;
        const char* Comment;
    } cases[] = {
        {nullptr, "g1f3\rg8f6\rf3g1\rf6g8\rg1f3\rg8f6\rf3g1\rf6g8\rg1f3\rg8f6\r",
         "Threefold repetition", "{Threefold repetition} 1/2-1/2"},
        {"7k/8/8/8/8/8/8/R3K3 b - - 49 60", "h8g8\r", "Draw (25-move rule)",
         "{Draw (25-move rule)} 1/2-1/2"},
        {"7k/8/8/8/8/8/8/3nK3 w - - 0 1", "e1d1\r", "Insufficient material",
         "{Insufficient material} 1/2-1/2"},
    };
    for (const auto& c : cases) {
        Play("an\r");
        if (c.Fen != nullptr) {
            ASSERT_EQ(1, record::LoadFen(c.Fen)) << c.Fen;
        }
        Play(c.Keys);
        EXPECT_EQ(c.Line, FieldText(screen::ResultField));
        const std::string pgn = record::GamePgn();
        EXPECT_NE(std::string::npos, pgn.find(c.Comment)) << pgn;
        EXPECT_NE(std::string::npos, pgn.find("\"Player\"]")) << pgn;
    }
}

// What the message row says is what standard error says, whole.
TEST_F(EnglishRecord, RefusedGamesAndPositionsSayWhyInTheMessageRowAndOnStandardError) {
    Play("e2e4\r");
    const std::string fen = rules::CurrentFen();
    const std::string missing = "/nonexistent/x.pgn";
    const struct {
        const char* Text;  // a FEN, a game's text, or null for the missing file
        std::int32_t Number;
        std::string Message;
    } cases[] = {
        {"1. e4 e5 2. Ke3 *", record::LastGame, "Game 1 in test, move 2. Ke3 not possible"},
        {"1. e4 e5 2. Nf3 Nf6 3. Nxe5 Nxe4 4. Nf7 Nd2 5. Qe2 Nf3", record::LastGame,
         "Game 1 in test, move 5... Nf3 not possible"},
        {"", record::LastGame, "No game in test"},
        {"1. d4 *\n\n1. c4 *\n", 3, "Game 3 not found in test"},
        {"1. d4 {the queen's pawn", 1, "Game 1 in test, comment not closed"},
        {"[FEN \"P3k3/8/8/8/8/8/8/4K3 w - - 0 1\"]\n*", 1,
         "Game 1 in test, FEN refused: pawn on the first or last rank"},
        {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", 1, "FEN refused: not exactly one king a side"},
        {"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1", 1, "FEN refused: the side not to move is in check"},
        {nullptr, 1, "Cannot read file: " + missing},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        const int loaded = c.Text == nullptr ? record::LoadGameFile(missing, 1)
                           : record::LooksLikeFen(c.Text)
                               ? record::LoadFen(c.Text)
                               : record::LoadGameText(c.Text, c.Number, "test", false);
        EXPECT_EQ(c.Message + "\n", testing::internal::GetCapturedStderr());
        EXPECT_EQ(0, loaded) << c.Message;
        EXPECT_EQ(c.Message, FieldText(screen::MessageField));
        EXPECT_EQ(fen, rules::CurrentFen()) << c.Message;
    }
}

TEST_F(EnglishRecord, TheClipboardAndAFailedWriteAreToldInEnglish) {
    Play("e2e4\r");
    const struct {
        const char* Clipboard;
        const char* Message;
    } pastes[] = {{"1. d4 d5 2. Ke3", "Game 1 in the clipboard, move 2. Ke3 not possible"},
                  {" \n", "Clipboard empty"}};
    for (const auto& c : pastes) {
        platform::Clipboard = c.Clipboard;
        testing::internal::CaptureStderr();
        Play("\x16");
        EXPECT_EQ(std::string(c.Message) + "\n", testing::internal::GetCapturedStderr());
        EXPECT_EQ(c.Message, FieldText(screen::MessageField));
    }
    EXPECT_EQ(1, rules::HistoryIndex);
    record::GamesFile = "/tmp";  // a directory takes no game
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, record::KeepGame());
    EXPECT_EQ("Game not saved: /tmp\n", testing::internal::GetCapturedStderr());
    EXPECT_EQ("Game not saved: /tmp", FieldText(screen::MessageField));
}

// The hint in the search panel and the game file, the analysis' summary in the message row and
// its averages in the game file; an analysis stopped by a key says so.
TEST_F(EnglishRecord, HintAndAnalysisSpeakEnglishOnScreenAndInTheFile) {
    Play("e2e4\re7e5\rtipp\r");
    EXPECT_EQ("Hint: ", screen_test::ReadField(screen::SearchField, 6));
    Play("\r");
    const std::string san = rules::GameSan()[2];
    engine::MoveTime = 100;
    Play("pa\r");
    const std::string summary = FieldText(screen::MessageField);
    EXPECT_EQ(0u, summary.find("Analysis: 4/4 positions, average loss (cp) White ")) << summary;
    EXPECT_NE(std::string::npos, summary.find(", Black ")) << summary;
    const std::string pgn = record::GamePgn();
    EXPECT_NE(std::string::npos, pgn.find("{Hint: " + san + " (")) << pgn;
    EXPECT_NE(std::string::npos, pgn.find("{Average loss (cp): White ")) << pgn;

    platform::QueueKeys("pa\r");
    platform::QueueThinkKey(" ", 50);
    Play();
    const std::string stopped = FieldText(screen::MessageField);
    EXPECT_EQ(0u, stopped.find("Analysis stopped: 0/4 positions, avg. loss (cp) White "))
        << stopped;
}

TEST_F(EnglishRecord, ThePrinterNotesTakeBacksAndThePositionInEnglish) {
    unsetenv("ROCHADIX_PRINTER");
    platform::PrinterClose();
    record::LineOpen = 0;
    record_session::Dispatch({"DR", "E2E4", "E7E5", "ZU", "ZU", "DS", "DR"});
    platform::PrinterClose();
    const std::string log = platform::PrinterLog;
    EXPECT_EQ(0u, log.find("  1.    e2-e4\t    e7-e5\r\n  1   TAKEBACK!\t   TAKEBACK\r\n(wKE1,"))
        << log;
    EXPECT_NE(std::string::npos, log.find("; bKE8,")) << log;
}

// The loader tells the computer's side by its name and reads the times back, whatever the
// language of the comments: loaded in the other language and written again in its own, the
// game file says the same. The computer plays black, the person's moves take unequal times.
TEST_F(EnglishRecord, AGameWrittenInOneLanguageLoadsInTheOther) {
    const struct {
        const char* Written;
        const char* Read;
    } cases[] = {{platform::EnglishLanguage, platform::GermanLanguage},
                 {platform::GermanLanguage, platform::EnglishLanguage}};
    for (const auto& c : cases) {
        ASSERT_EQ(1, platform::ChooseLanguage(c.Written));
        Play("an\r");
        ASSERT_EQ(1, record::LoadFen("7k/8/8/8/8/8/8/R3K3 b - - 46 60"));
        Play("sp\r");
        platform::AdvanceVirtualTime(700);
        Play("a1a2\rsp\r");
        platform::AdvanceVirtualTime(1300);
        Play("a2a1\r");
        ASSERT_TRUE(rules::FiftyMoveDraw) << c.Written;
        const std::string written = record::GamePgn();
        const std::string fen = rules::CurrentFen();

        ASSERT_EQ(1, platform::ChooseLanguage(c.Read));
        Play("an\r");
        ASSERT_EQ(1, record::LoadGameText(written, record::LastGame, "test", false)) << written;
        EXPECT_EQ(fen, rules::CurrentFen());
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(k % 2 == 1, record::MovedByComputer[k]) << c.Read << k;
        }
        EXPECT_EQ(700, rules::ClockRecord[2]) << c.Read;
        EXPECT_EQ(2000, rules::WhiteClockTotal) << c.Read;
        ASSERT_EQ(1, platform::ChooseLanguage(c.Written));
        EXPECT_EQ(written, record::GamePgn());
    }
}

// A translation with braces would end the game file's comment early and leave the rest to be
// read as moves: the comments drop them, so that the program reads its own games back.
TEST_F(EnglishRecord, BracesOfATranslationLeaveTheGameFileReadable) {
    const std::string catalogue = (dir_ / "braces.mo").string();
    ASSERT_EQ(1, platform::ReplaceFile(
                     catalogue, MoBytes({{"3xStellungswiederholung", "draw {by} repetition}"},
                                         {"Tipp: %s (%s)", "{hint} %s (%s)"}})));
    ASSERT_EQ(1, platform::LoadCatalogFile(catalogue, platform::EnglishLanguage));
    const struct {
        const char* Keys;
        const char* Comment;
    } cases[] = {
        {"g1f3\rg8f6\rf3g1\rf6g8\rg1f3\rg8f6\rf3g1\rf6g8\rg1f3\r", "{draw by repetition} 1/2-1/2"},
        {"e2e4\re7e5\rtipp\r\r", "{hint "},
    };
    for (const auto& c : cases) {
        Play("an\r");
        Play(c.Keys);
        const std::string written = record::GamePgn();
        const std::string fen = rules::CurrentFen();
        EXPECT_NE(std::string::npos, written.find(c.Comment)) << written;
        Play("an\r");
        ASSERT_EQ(1, record::LoadGameText(written, record::LastGame, "test", false)) << written;
        EXPECT_EQ(fen, rules::CurrentFen());
    }
}

}  // namespace
