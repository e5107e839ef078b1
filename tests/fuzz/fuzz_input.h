// One fuzz input: lines of bytes for move entry and for the UCI front-end, the board invariants
// checked after every line. Shared by the libFuzzer target and the randomized unit test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "record/game_move.h"
#include "rules/game_state.h"
#include "rules/move_entry.h"
#include "uci/position.h"
#include "uci/uci_loop.h"

namespace fuzz {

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

// The first byte chooses where the lines go: even to move entry, odd to the UCI front-end.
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
    const bool toUci = size > 0 && (data[0] & 1) != 0;
    std::string line;
    for (std::size_t i = size > 0 ? 1 : 0; i <= size; ++i) {
        if (i < size && data[i] != '\n') {
            line += static_cast<char>(data[i]);
            continue;
        }
        if (toUci && !Skipped(line)) {
            uci::HandleLine(line);
        } else if (!toUci) {
            record::PlayMoveText(line);
            rules::RootSide = rules::SideToMove;
        }
        CheckInvariants();
        line.clear();
        sink.str("");
    }
    uci::ReplyStream = previous;
}

}  // namespace fuzz
