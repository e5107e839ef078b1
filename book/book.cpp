#include "book/book.h"

#include "book/book_file.h"
#include "devices/sound.h"
#include "engine/search_info.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "platform/text_catalog.h"
#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/move_entry.h"
#include "screen/info_panels.h"
#include "screen/layout.h"
#include "screen/panels.h"

namespace book {

bool BookOpen;
bool OutOfBook;
std::string CurrentBookLine;
std::int32_t RecordCount;
std::int32_t CurrentLineNumber;
std::FILE* BookFile;
std::string BookFileName;

namespace {

constexpr char OpeningBookText[] =
    // TRANSLATORS: width 14, the computer's move came from the opening book
    N_("Er\x94"
       "ffnungsbuch");  // "Eröffnungsbuch"
// TRANSLATORS: width 21, the keys T, B and S choose the books tunier, blitz and standard
constexpr char BookPromptText[] = N_("Buch [t,b,s] ? ");
// The move takes 4 characters, the book line's number up to 5 digits, the half-move up to 2.
// TRANSLATORS: width 26, a book move that could not be played, the number of its line in the book
// (V: Variante) and of the half-move (Z: Zug); the values take 5 more
constexpr char BookErrorText[] = N_("Buchfehler [%s] V:%d Z:%d");

void ShowBestLineField(const std::string& text) {
    screen::TextField(screen::BestLineField, text, screen::StylePlain);
}

void ShowSearchField(const std::string& text) {
    screen::TextField(screen::SearchStateField, text, screen::StylePlain);
}

void ShowBookError(const std::string& move) {
    const std::string text = platform::Format(platform::Tr(BookErrorText), move.c_str(),
                                              CurrentLineNumber, rules::HistoryIndex + 1);
    screen::TextField(screen::BookErrorField, text, screen::StylePlain);
}

// A line's value in the "Bewertung:" field, from the side to move's view.
void ShowLineValue(std::int16_t value) {
    const int shown = rules::RootSide == rules::White ? value : -value;
    engine::ShowScore(static_cast<std::int16_t>(shown), screen::EvaluationField,
                      screen::StylePlain);
}

std::string HalfMoveOf(const std::string& line, int k) {
    const std::size_t start = 4 * static_cast<std::size_t>(k);
    return start < line.size() ? line.substr(start, 4) : std::string();
}

bool BeginsWith(const std::string& line, const std::string& prefix) {
    return line.size() >= prefix.size() && line.compare(0, prefix.size(), prefix) == 0;
}

bool FavoursRootSide(std::int16_t value) {
    return rules::RootSide == rules::White ? value > 0 : value < 0;
}

// A random record whose value favours the side to move, and the line from it; empty when the
// book has none such or cannot be read.
std::string RandomStart() {
    const std::int32_t range = RecordCount & 0xFFFF;
    std::int32_t i = range > 0 ? platform::Random(range) : 0;
    BookRecord record;
    for (std::int32_t tried = 0; tried < RecordCount; ++tried) {
        if (ReadBookRecord(BookFile, i, record) == 0) {
            return {};
        }
        if (FavoursRootSide(record.LineValue)) {
            ShowLineValue(record.LineValue);
            CurrentBookLine = record.LineText;
            CurrentLineNumber = i + 1;
            return HalfMoveOf(CurrentBookLine, rules::HistoryIndex);
        }
        i = i + 1 < RecordCount ? i + 1 : 0;
    }
    return {};
}

bool Better(std::int16_t value, std::int16_t best) {
    if (value == best) {
        return platform::Random(10) > 5;
    }
    return rules::RootSide == rules::White ? value > best : value < best;
}

// The book's continuation after the move just played, in the "HV:" field.
void ShowContinuation(int wholeMoves) {
    ShowBestLineField("");
    for (int j = 1; j <= wholeMoves - rules::HistoryIndex && j <= screen::BookMovesShown; ++j) {
        const std::string move = HalfMoveOf(CurrentBookLine, rules::HistoryIndex + j - 1);
        screen::TextField(screen::BookMoveField(j), rules::LowerCaseText(move), screen::StylePlain);
    }
}

// Waits for a key; false when the input has ended (the window closed, the script used up), and
// the book then stays as it was.
bool KeyArrives() {
    while (!platform::KeyPressed()) {
        if (platform::InputEnded()) {
            return false;
        }
        platform::PumpEvents();
    }
    return true;
}

}  // namespace

bool OpenBook() {
    BookFile = platform::OpenUserFile(platform::DataPath(BookFileName), "rb");
    if (BookFile == nullptr) {
        return false;
    }
    // Unbuffered: every record is its own positioned read, and a failing read shows at once.
    std::setvbuf(BookFile, nullptr, _IONBF, 0);
    RecordCount = CountBookRecords(BookFile);
    if (RecordCount < 0) {
        std::fclose(BookFile);
        BookFile = nullptr;
        return false;
    }
    BookOpen = true;
    return true;
}

void CloseBook() {
    if (BookOpen && BookFile != nullptr) {
        std::fclose(BookFile);
    }
    BookFile = nullptr;
    BookOpen = false;
    OutOfBook = true;
    ShowBestLineField("");
    ShowSearchField("");
}

void ResetBook() {
    if (BookFile != nullptr) {
        std::fclose(BookFile);
    }
    BookFile = nullptr;
    BookOpen = false;
    OutOfBook = false;
    CurrentBookLine.clear();
    RecordCount = 0;
    CurrentLineNumber = 0;
}

int FindBookLine() {
    const std::string& game = rules::GameMoveText;
    std::int16_t best = 0;
    std::string bestLine;
    bool found = false;
    BookRecord record;
    int readable = 1;
    for (std::int32_t i = 0; i < RecordCount; ++i) {
        if (ReadBookRecord(BookFile, i, record) == 0) {
            readable = 0;
            found = false;
            break;
        }
        if (record.LineText.size() <= game.size()) {
            continue;
        }
        if (!BeginsWith(record.LineText, game)) {
            if (found) {
                break;
            }
            continue;
        }
        if (!found || Better(record.LineValue, best)) {
            best = record.LineValue;
            bestLine = record.LineText;
            CurrentLineNumber = i + 1;
            found = true;
        }
    }
    CurrentBookLine = found ? bestLine : std::string();
    ShowLineValue(found ? best : 0);
    return readable;
}

std::string NextBookMove() {
    const std::string& game = rules::GameMoveText;
    if (!BookOpen && !OpenBook()) {
        return {};
    }
    if (game.empty()) {
        return RandomStart();
    }
    if (CurrentBookLine == game) {
        ShowBestLineField("");
        return {};
    }
    if (BeginsWith(CurrentBookLine, game)) {
        if (CurrentBookLine.size() <= game.size() + 4) {
            ShowBestLineField("");
        }
        return CurrentBookLine.substr(game.size(), 4);
    }
    if (FindBookLine() == 0 || CurrentBookLine.empty()) {
        return {};
    }
    return HalfMoveOf(CurrentBookLine, rules::HistoryIndex);
}

void ChooseBook() {
    screen::TextField(screen::InputField, platform::Tr(BookPromptText), screen::StylePlain);
    while (KeyArrives()) {
        std::uint8_t key = platform::ReadKey();
        if (key == 0) {
            platform::ReadKey();  // an extended key's scan code is no letter
        }
        if (key >= 'a' && key <= 'z') {
            key = static_cast<std::uint8_t>(key - 'a' + 'A');
        }
        if (key == 'B' || key == 'S' || key == 'T') {
            BookFileName = key == 'B' ? "blitz.fbk" : key == 'S' ? "standard.fbk" : "tunier.fbk";
            break;
        }
        devices::Beep(devices::BeepError);
    }
    screen::TextField(screen::InputField, "", screen::StylePlain);
}

void BookMoveRefused(const std::string& move) {
    ShowBookError(move);
    CloseBook();
}

void ShowBookMove() {
    const int wholeMoves = static_cast<int>(CurrentBookLine.size() / 4);
    if (wholeMoves > rules::HistoryIndex) {
        ShowSearchField(platform::Tr(OpeningBookText));
        if (screen::InfoOn) {
            ShowContinuation(wholeMoves);
        }
    }
}

}  // namespace book
