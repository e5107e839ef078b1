/*
 * Turns variation text into checked book records and a book file back into text. ReadVariationText
 * parses each candidate line, replays its moves through the rules and merges it into a sorted map,
 * from which the records are filled; WriteBookFile then encodes them. The replay runs on the
 * global game state of rules, so reading a text discards whatever game was there and ends with a
 * new one. Refused lines are collected as messages and do not stop the reading.
 */
#include "book/book_text.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/files.h"
#include "platform/text_catalog.h"
#include "rules/game_state.h"
#include "rules/move_entry.h"
#include "rules/record_move.h"

namespace book {

namespace {

// makebook's refusals of a variation text, on standard error.
// TRANSLATORS: the number of a line of the variation text, then what is wrong with it
constexpr char LineErrorText[] = N_("line %d: %s");
// TRANSLATORS: the line as it stands follows
constexpr char NotVariationText[] = N_("not a variation line: %s");
// TRANSLATORS: a move such as e2e4, and the number of its half-move in the line
constexpr char IllegalMoveText[] = N_("illegal move %s at half-move %d");
// TRANSLATORS: a book holds at most that many lines
constexpr char TooManyLinesText[] = N_("more than %d lines");

std::string WithoutLineEnd(const std::string& line) {
    std::string text = line;
    // getline removes only the line feed, so on lines ending in CR LF the carriage return is still
    // there.
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
        text.pop_back();
    }
    return text;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Checks form only, in pairs of file letter and rank digit; whether a move is legal is found by
// RefusedHalfMove. Capitals are refused, and an empty string passes.
bool IsMoveText(const std::string& moves) {
    if (moves.size() % 4 != 0) {
        return false;
    }
    for (std::size_t k = 0; k < moves.size(); k += 2) {
        if (moves[k] < 'a' || moves[k] > 'h' || moves[k + 1] < '1' || moves[k + 1] > '8') {
            return false;
        }
    }
    return true;
}

int ParseValue(const std::string& text, std::int16_t& value) {
    // A lone "-" is not taken as a sign, so it fails the digit test below.
    std::size_t k = text.size() > 1 && text[0] == '-' ? 1 : 0;
    // At most five digits, so number cannot exceed 99999 before the 16-bit range is checked; 40000
    // passes here and is refused there.
    if (k == text.size() || text.size() - k > 5) {
        return 0;
    }
    long number = 0;
    for (std::size_t d = k; d < text.size(); ++d) {
        if (text[d] < '0' || text[d] > '9') {
            return 0;
        }
        number = number * 10 + (text[d] - '0');
    }
    number = k == 1 ? -number : number;
    if (number < -32768 || number > 32767) {
        return 0;
    }
    value = static_cast<std::int16_t>(number);
    return 1;
}

// An evaluated value wins over "not evaluated"; of two evaluated ones the later wins.
void MergeLine(std::map<std::string, std::int16_t>& lines, const BookRecord& record) {
    // emplace leaves an existing entry untouched, so inserted tells a repeated line from a new
    // one. The values 30, 9999, 45 for one line end as 45.
    const auto [entry, inserted] = lines.emplace(record.LineText, record.LineValue);
    if (!inserted && record.LineValue != NotEvaluated) {
        entry->second = record.LineValue;
    }
}

// A half-move of a line played on the game state alone, as the game would: 1 played, 0 refused.
int PlayLineMove(const std::string& move) {
    const int m = rules::MakeMoveText(move);
    if (m < 0 || rules::RecordGameMove(m) == 0) {
        return 0;
    }
    // RefusedHalfMove compares this text with the book line, so it has to grow with every move
    // played.
    rules::AppendGameMoveText(rules::MoveStack[m]);
    return 1;
}

std::string LineError(int number, const std::string& what) {
    return platform::Format(platform::Tr(LineErrorText), number, what.c_str());
}

}  // namespace

bool IsLevelOrEmptyLine(const std::string& line) {
    const std::string text = WithoutLineEnd(line);
    return text.empty() || StartsWith(text, "Suchtiefe: ") || StartsWith(text, "Zeit pro Zug: ");
}

bool IsErrorLine(const std::string& line) {
    return StartsWith(line, "### Fehler");
}

// The first blank parts moves from value, and the rest up to the line end must be the number: a
// second blank makes the line invalid. record is complete only when 1 is returned.
int ParseVariationLine(const std::string& line, BookRecord& record) {
    const std::string text = WithoutLineEnd(line);
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos || !IsMoveText(text.substr(0, blank))) {
        return 0;
    }
    // blank is also the length of the moves: 252 characters are 63 half-moves and pass, 256 are 64
    // and are refused, as they would not fit a record.
    if (blank / 4 > static_cast<std::size_t>(MaxLineHalfMoves)) {
        return 0;
    }
    if (ParseValue(text.substr(blank + 1), record.LineValue) == 0) {
        return 0;
    }
    record.LineText = rules::UpperCaseText(text.substr(0, blank));
    return 1;
}

// Replays the line from a new game and returns the first half-move, counted from 1, that cannot be
// played as written. The game state is left where the replay stopped.
int RefusedHalfMove(const std::string& lineText) {
    rules::NewGame();
    const int halfMoves = static_cast<int>(lineText.size() / 4);
    for (int k = 1; k <= halfMoves; ++k) {
        const std::string move = lineText.substr(4 * static_cast<std::size_t>(k - 1), 4);
        // Move entry also takes a move written backwards; a book line must read as played.
        if (PlayLineMove(move) == 0 || rules::GameMoveText.size() != 4u * k ||
            rules::GameMoveText.compare(4u * (k - 1), 4, move) != 0) {
            return k;
        }
        // The turn passes on before the next half-move is entered.
        rules::RootSide = rules::SideToMove;
    }
    return 0;
}

int ReadVariationText(std::istream& in, std::vector<BookRecord>& records,
                      std::vector<std::string>& errors) {
    // The map's order is needed by FindBookLine, which stops at the first line that does not match
    // after one that did; unsorted records would hide later matches.
    std::map<std::string, std::int16_t> lines;
    std::string line;
    bool inErrorBlock = false;
    for (int number = 1; std::getline(in, line); ++number) {
        if (IsErrorLine(line)) {
            inErrorBlock = true;
            continue;
        }
        if (IsLevelOrEmptyLine(line)) {
            // A level line or an empty one ends an error block; until then its lines are skipped
            // without a message.
            inErrorBlock = false;
            continue;
        }
        if (inErrorBlock) {
            continue;  // the refused variation that the error block repeats
        }
        BookRecord record;
        if (ParseVariationLine(line, record) == 0) {
            errors.push_back(LineError(number, platform::Format(platform::Tr(NotVariationText),
                                                                WithoutLineEnd(line).c_str())));
            continue;
        }
        const int refused = RefusedHalfMove(record.LineText);
        if (refused > 0) {
            const std::string move =
                rules::LowerCaseText(record.LineText.substr(4 * (refused - 1), 4));
            errors.push_back(LineError(
                number, platform::Format(platform::Tr(IllegalMoveText), move.c_str(), refused)));
            continue;
        }
        MergeLine(lines, record);
    }
    // Counted after merging, so repeated lines take no room. The limit also suits RandomStart,
    // which keeps only the low 16 bits of the count: 65535 survives, 65536 would become 0.
    if (lines.size() > static_cast<std::size_t>(MaxBookRecords)) {
        errors.push_back(platform::Format(platform::Tr(TooManyLinesText), MaxBookRecords));
    }
    // Filled even when there are errors, so the caller has to look at the result before using the
    // records.
    records.clear();
    for (const auto& [text, value] : lines) {
        records.push_back({text, value});
    }
    // Clears away the last line replayed.
    rules::NewGame();
    return errors.empty() ? 1 : 0;
}

int WriteBookFile(const std::string& path, const std::vector<BookRecord>& records) {
    // The whole book is built in memory first, so ReplaceFile gets the complete contents in one
    // call.
    std::string bytes(records.size() * BookRecordSize, '\0');
    for (std::size_t n = 0; n < records.size(); ++n) {
        EncodeBookRecord(records[n], reinterpret_cast<std::uint8_t*>(&bytes[n * BookRecordSize]));
    }
    return platform::ReplaceFile(path, bytes);
}

// Writes the form that ParseVariationLine reads, hence the lower case. When a record cannot be
// read the result is 0, but the lines before it are already in out.
int WriteVariationText(const std::string& bookPath, std::ostream& out) {
    std::FILE* file = platform::OpenUserFile(bookPath, "rb");
    if (file == nullptr) {
        return 0;
    }
    const std::int32_t count = CountBookRecords(file);
    BookRecord record;
    // A count of -1 gives 0 here and skips the loop, yet the file is still closed below.
    int readable = count >= 0 ? 1 : 0;
    for (std::int32_t n = 0; n < count && readable == 1; ++n) {
        readable = ReadBookRecord(file, n, record);
        if (readable == 1) {
            out << rules::LowerCaseText(record.LineText) << ' ' << record.LineValue << "\r\n";
        }
    }
    std::fclose(file);
    return readable;
}

}  // namespace book
