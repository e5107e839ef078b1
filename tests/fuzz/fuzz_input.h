// One fuzz input: its first byte chooses an entry point (the byte modulo EntryCount; the digits
// '0'..'5' name them in order), the rest is that entry point's text. Line by line for move
// entry, the UCI front-end and FENs; whole for a game text, an input script and a variation
// text. The board invariants are checked after each piece. Shared by the libFuzzer target and
// the randomized unit test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "book/book_file.h"
#include "book/book_text.h"
#include "platform/headless/headless.h"
#include "record/game_load.h"
#include "record/game_move.h"
#include "rules/game_state.h"
#include "rules/move_entry.h"
#include "uci/position.h"
#include "uci/uci_loop.h"

namespace fuzz {

enum Entry { MoveLines, UciLines, FenLines, GameText, InputScript, VariationText, EntryCount };

// Lines that start a search, a bench or a deep perft would only make the run slow: of the go
// commands only "go perft" up to depth 2 is passed on.
inline bool Skipped(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "bench") {
        return true;
    }
    if (word != "go") {
        return false;
    }
    in >> word;
    if (word != "perft") {
        return true;
    }
    in >> word;
    return word.size() > 1 || (word.size() == 1 && word[0] > '2');
}

inline void CheckInvariants() {
    bool ok = rules::BoardIsOk() && rules::Ply >= 0 && rules::Ply <= 1 &&
              rules::HistoryIndex >= 0 && rules::HistoryIndex <= rules::GameRecordSize &&
              rules::ListStart[0] == 0 && rules::ListStart[0] <= rules::ListStart[1] &&
              (rules::SideToMove == rules::White || rules::SideToMove == rules::Black);
    if (!ok) {
        std::abort();
    }
}

// A line with a '/' is read as a FEN, any other as a move.
inline void RunLine(Entry entry, const std::string& line) {
    if (entry == UciLines) {
        if (!Skipped(line)) {
            uci::HandleLine(line);
        }
    } else if (entry == FenLines && line.find('/') != std::string::npos) {
        record::LoadFen(line);
    } else {
        record::PlayTypedMove(line);
        rules::RootSide = rules::SideToMove;
    }
}

// Script items are only parsed: a fuzzed snapshot or clipboard file would write anywhere, so
// the queue is dropped unplayed (RunInput resets the backend), and "clipboardfile" lines,
// which read a file, are left out.
inline void RunScript(const std::string& text) {
    std::istringstream lines(text);
    std::string script;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("clipboardfile") == std::string::npos) {
            script += line + '\n';
        }
    }
    platform::QueueScript(script);
}

// Every variation read back from its 258-byte record exactly as it went in.
inline void RunVariations(const std::string& text) {
    std::istringstream in(text);
    std::vector<book::BookRecord> records;
    std::vector<std::string> errors;
    book::ReadVariationText(in, records, errors);
    for (const book::BookRecord& record : records) {
        std::uint8_t bytes[book::BookRecordSize];
        book::BookRecord back;
        book::EncodeBookRecord(record, bytes);
        book::DecodeBookRecord(bytes, back);
        if (back.LineText != record.LineText || back.LineValue != record.LineValue) {
            std::abort();
        }
    }
}

inline void RunWhole(Entry entry, const std::string& text) {
    if (entry == GameText) {
        record::LoadGameText(text, record::LastGame, "fuzz", false);
    } else if (entry == InputScript) {
        RunScript(text);
    } else {
        RunVariations(text);
    }
}

inline void RunInput(const std::uint8_t* data, std::size_t size) {
    static std::ostringstream sink;
    static const bool started = [] {
        platform::UseHeadless();
        platform::HeadlessReset();
        uci::RegisterCommands();
        return true;
    }();
    (void)started;
    std::ostream* const previous = uci::ReplyStream;
    uci::ReplyStream = &sink;
    uci::StartGame();
    const Entry entry = size > 0 ? static_cast<Entry>(data[0] % EntryCount) : MoveLines;
    const std::string text(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0),
                           size > 0 ? size - 1 : 0);
    if (entry == GameText || entry == InputScript || entry == VariationText) {
        RunWhole(entry, text);
        CheckInvariants();
    } else {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            RunLine(entry, line);
            CheckInvariants();
            sink.str("");
        }
    }
    sink.str("");
    uci::ReplyStream = previous;
    platform::HeadlessReset();  // no queue, no tone log left to grow over the next inputs
}

}  // namespace fuzz
