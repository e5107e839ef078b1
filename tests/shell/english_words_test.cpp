// The command words in English: each does what its German word does, the German words still
// work, and in German the English ones are text like any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "book/book.h"
#include "book/book_text.h"
#include "engine/level.h"
#include "platform/surface.h"
#include "platform/text_catalog.h"
#include "rules/fen.h"
#include "rules/move_entry.h"
#include "rules/san.h"
#include "screen/menu.h"
#include "shell/dispatch.h"
#include "tests/platform/built_program.h"
#include "tests/platform/scratch_directory.h"
#include "tests/shell/session.h"

namespace {

// The English word, the German word with the same meaning, keys before and after the word.
struct Word {
    const char* English;
    const char* German;
    const char* Before;  // after e2e4
    const char* After;   // what a dialog asks for
};

const Word Words[] = {
    {"go", "SP", "", ""},
    {"QUIT", "en", "", ""},
    {"New", "AN", "", ""},
    {"FLIP", "bd", "", ""},
    {"printer", "DR", "", "e7e5\r"},
    {"BOOKON", "buchan", "buchaus\r", ""},
    {"bookoff", "BUCHAUS", "", ""},
    {"COMPUTER", "mz", "", ""},
    {"undo", "ZU", "", ""},
    {"PrintPos", "DS", "", ""},
    {"DEPTH", "st", "", "5\r"},
    {"time", "FZ", "", "7\r"},
    {"AVERAGE", "dz", "", "9\r"},
    {"elo", "ELO", "", "1200\r"},
    {"ANALYSIS", "as", "", ""},
    {"book", "WB", "", "b"},
    {"SOUND", "ton", "", ""},
    {"Info", "INFO", "", ""},
    {"EVALUATE", "bewerte", "", ""},
    {"coords", "KA", "", ""},
    {"ADDLINE", "ib", "", ""},
    {"load", "LP", "", ""},
    {"FEN", "fen", "", ""},
    {"hint", "TIPP", "", ""},
    {"REVIEW", "pa", "", ""},
    {"graph", "GR", "", ""},
};

std::string FileText(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Everything a command word may change.
struct Outcome {
    std::vector<std::uint8_t> Screen;
    std::size_t Tones;
    int Bells;
    std::string Printer, Clipboard, Fen, Variations, Book;
    bool Quit;
    int Level, Depth, Time;
    std::string BookName;
    bool operator==(const Outcome&) const = default;
};

class EnglishWords : public ScratchDirectory {
   protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        std::ofstream("partien.pgn") << "1. d4 d5 2. c4 *\n";
    }

    void TearDown() override {
        platform::ChooseLanguage(platform::GermanLanguage);
        std::filesystem::current_path(previous_);
        ScratchDirectory::TearDown();
    }

    // The language chosen, e2e4 played with the computer off and a quick level, then the keys.
    static Outcome Run(const char* language, const Word& w, const std::string& word) {
        session::Start();
        EXPECT_EQ(1, platform::ChooseLanguage(language));
        screen::ComputerOff = 1;
        engine::LevelMode = engine::LevelFixedDepth;
        engine::SearchDepth = 1;
        screen::RedrawScreen();
        engine::ShowLevel();
        EXPECT_EQ(1, book::WriteBookFile("gesamt.fbk", {{"E2E4C7C5", 9999}, {"D2D4", 9999}}));
        std::filesystem::remove("gesamt.txt");
        session::Play(std::string("e2e4\r") + w.Before);
        platform::ToneLog.clear();
        session::Play(word + "\r" + w.After);
        return {std::vector<std::uint8_t>(&platform::Pixels[0][0],
                                          &platform::Pixels[0][0] + sizeof platform::Pixels),
                platform::ToneLog.size(),
                session::Bells(),
                platform::PrinterLog,
                platform::Clipboard,
                rules::CurrentFen(),
                FileText("gesamt.txt"),
                FileText("gesamt.fbk"),
                shell::QuitRequested,
                engine::LevelMode,
                engine::SearchDepth,
                engine::MoveTime,
                book::BookFileName};
    }

   private:
    std::filesystem::path previous_;
};

constexpr char Unknown[] = "QQQ";

// The runs of capital letters of a line: the words a manual page sets in bold.
std::vector<std::string> CapitalWords(const std::string& line) {
    std::vector<std::string> words;
    bool inWord = false;
    for (const char c : line) {
        const bool capital = c >= 'A' && c <= 'Z';
        if (capital && !inWord) {
            words.emplace_back();
        }
        if (capital) {
            words.back() += c;
        }
        inWord = capital;
    }
    return words;
}

TEST_F(EnglishWords, EachDoesWhatItsGermanWordDoes) {
    for (const Word& w : Words) {
        const Outcome german = Run(platform::EnglishLanguage, w, w.German);
        EXPECT_TRUE(german == Run(platform::EnglishLanguage, w, w.English)) << w.English;
        EXPECT_FALSE(german == Run(platform::EnglishLanguage, w, Unknown)) << w.German;
    }
}

// German stays as it was: an English word is a move text there, refused like any other.
TEST_F(EnglishWords, InGermanTheEnglishOnesAreRefusedAsMoves) {
    for (const Word& w : Words) {
        if (rules::UpperCaseText(w.English) == rules::UpperCaseText(w.German)) {
            continue;
        }
        const Outcome refused = Run(platform::GermanLanguage, w, Unknown);
        EXPECT_TRUE(refused == Run(platform::GermanLanguage, w, w.English)) << w.English;
    }
}

// Moves that read like words, or like the start of one, are still moves in English.
TEST_F(EnglishWords, MoveTextsStillPlay) {
    struct Case {
        const char* Fen;
        const char* Text;
        const char* Played;
    };
    const char* open = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    const Case cases[] = {
        {open, "Bb5", "F1B5"},  {open, "be2", "F1E2"},
        {open, "b4", "B2B4"},   {open, "NG5", "F3G5"},
        {open, "qe2", "D1E2"},  {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O", "E1G1"},
        {open, "h4", "H2H4"},   {open, "e1f1", ""},
        {open, "d2d4", "D2D4"}, {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "o-o-o", "E1C1"},
    };
    for (const Case& c : cases) {
        session::Start();
        ASSERT_EQ(1, platform::ChooseLanguage(platform::EnglishLanguage));
        rules::FenPosition fen;
        ASSERT_EQ(rules::FenFault::FenOk, rules::ParseFenText(c.Fen, fen)) << c.Fen;
        rules::SetFenPosition(fen);
        screen::ComputerOff = 1;
        shell::Dispatch(c.Text);
        if (*c.Played == 0) {
            EXPECT_EQ(0, rules::HistoryIndex) << c.Text;
        } else {
            ASSERT_EQ(1, rules::HistoryIndex) << c.Text;
            EXPECT_EQ(c.Played, rules::MoveEntryText(rules::GameRecord[1])) << c.Text;
        }
    }
}

// The menu, the close box and the move list put their word into the field as the player's
// language spells it; anything else is left as it is.
TEST_F(EnglishWords, TheMenuGivesTheWordInTheChosenLanguage) {
    struct Case {
        const char* Word;
        const char* English;
    };
    const Case cases[] = {
        {"an", "new"},          {"mz", "computer"},   {" ", " "},        {"ka", "coords"},
        {"bd", "flip"},         {"ton", "sound"},     {"dr", "printer"}, {"ds", "printpos"},
        {"buchaus", "bookoff"}, {"buchan", "bookon"}, {"wb", "book"},    {"info", "info"},
        {"en", "quit"},         {"gr", "graph"},      {"e2e4", "e2e4"},  {"new", "new"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(1, platform::ChooseLanguage(platform::EnglishLanguage));
        EXPECT_EQ(c.English, shell::ShownCommandWord(c.Word)) << c.Word;
        ASSERT_EQ(1, platform::ChooseLanguage(platform::GermanLanguage));
        EXPECT_EQ(c.Word, shell::ShownCommandWord(c.Word)) << c.Word;
    }
}

// Each manual page says how the language is chosen; the program's page lists every English
// word followed by its German one.
TEST_F(EnglishWords, TheManualListsEachEnglishWordWithItsGermanOne) {
    const std::filesystem::path man = BuiltProgram("man");
    for (const char* page : {"rochadix.6", "rochadix-uci.6", "makebook.6", "rochadix-analyse.6"}) {
        EXPECT_NE(std::string::npos, FileText((man / page).c_str()).find("ROCHADIX_LANG")) << page;
    }
    const std::string text = FileText((man / "rochadix.6").c_str());
    const std::size_t start = text.find("\n.SH LANGUAGE");
    ASSERT_NE(std::string::npos, start);
    std::istringstream section(text.substr(start + 1, text.find("\n.SH ", start + 1) - start));
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(section, line);) {
        lines.push_back(CapitalWords(line));
    }
    for (const Word& w : Words) {
        const std::string english = rules::UpperCaseText(w.English);
        const std::string german = rules::UpperCaseText(w.German);
        const auto together = [&](const std::vector<std::string>& words) {
            const auto at = std::find(words.begin(), words.end(), english);
            return at != words.end() &&
                   (english == german || (at + 1 != words.end() && at[1] == german));
        };
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), together))
            << english << " with " << german;
    }
}

}  // namespace
