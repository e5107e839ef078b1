// "bench": fixed positions searched to a fixed depth; the total node count is the signature of
// the search and changes only when the search is meant to change. "bench strong" does the same
// for the strong search at full strength, with fresh tables of the default size per position,
// so that its speed-ups can be checked node for node and the ladder's budgets stay valid.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ladder.h"
#include "engine/level.h"
#include "engine/search.h"
#include "engine/strong_search.h"
#include "engine/think.h"
#include "engine/transposition.h"
#include "platform/clock.h"
#include "record/think.h"
#include "rules/game_state.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "uci/go.h"
#include "uci/position.h"
#include "uci/uci_loop.h"

namespace uci {

namespace {

// Used when the command names no depth. Totals compare only between runs of the same depth, so a
// new value here gives a new signature.
constexpr std::int32_t BenchDepth = 6;
constexpr std::int32_t StrongBenchDepth = 10;
constexpr char StrongWord[] = "strong";

// Moves from the start, since the evaluation reads the game's history: the initial position,
// openings after 20 half-moves, middle games after 40 to 80, end games after 60 to 120.
const char* const BenchPositions[] = {
    "",
    "e2e4 c7c5 c2c4 b8c6 d2d3 g8f6 b1c3 b7b6 g1f3 e7e5 f1e2 f8e7 c3d5 d7d6 d5e7 d8e7 "
    "e1g1 e8g8 d1d2 f6g4",
    "d2d4 d7d5 e2e3 c7c6 c2c4 b8d7 b1c3 d5c4 f1c4 g8f6 g1f3 b7b5 c4d3 f6d5 d1b3 d5c3 "
    "b3c3 c8b7 e1g1 a8c8",
    "c2c4 c7c5 b1c3 b8c6 g1f3 g8f6 b2b3 e7e5 e2e4 f8e7 f1e2 e8g8 e1g1 d7d6 d2d3 d8a5 "
    "c1b2 a7a6 a2a3 b7b6",
    "g1f3 d7d5 d2d4 b8d7 e2e3 c7c6 f1d3 c6c5 d4c5 d8a5 b1c3 a5c5 e1g1 e7e5 d3b5 e5e4 "
    "f3e5 g8f6 e5d7 c8d7",
    "d2d4 g8f6 c2c4 c7c6 b1d2 d7d5 g1f3 d5c4 d2c4 e7e6 c1d2 f6e4 d2c3 e4c3 b2c3 f8e7 "
    "e2e4 e8g8 e4e5 c6c5",
    "e2e4 e7e6 d2d4 d7d5 b1d2 d5e4 d2e4 b7b6 c2c4 f8b4 e4c3 b4c3 b2c3 g8e7 d1a4 b8d7 "
    "g1f3 c7c5 f1e2 e8g8",
    "e2e4 c7c6 c2c4 d7d5 c4d5 c6d5 e4d5 d8d5 g1f3 b8c6 f1e2 c8f5 b1c3 d5d8 e1g1 a8c8 "
    "d2d4 g8f6 d4d5 c6a5",
    "e2e4 c7c5 c2c4 b8c6 d2d3 g8f6 b1c3 b7b6 g1f3 e7e5 f1e2 f8e7 c3d5 d7d6 d5e7 d8e7 "
    "e1g1 e8g8 d1d2 f6g4 f1e1 a7a6 d2g5 e7g5 c1g5 h7h6 g5h4 h6h5 a2a3 f8e8 a1c1 a8a7 "
    "b2b3 a7c7 c1c2 c6e7 e1d1 c7d7 d1c1 d7c7",
    "c2c4 c7c5 b1c3 b8c6 g1f3 g8f6 b2b3 e7e5 e2e4 f8e7 f1e2 e8g8 e1g1 d7d6 d2d3 d8a5 "
    "c1b2 a7a6 a2a3 b7b6 a1c1 f8e8 f1e1 b6b5 e2f1 b5b4 a3b4 a5b4 c1b1 a8b8 b2a1 c8g4 "
    "f1e2 g4f3 e2f3 c6d4 c3a2 d4f3 d1f3 b4d2 e1e2 d2g5 e2b2 b8b7 a2c3 e8a8 c3e2 f6h5 "
    "b1c1 a6a5 c1b1 g5h4 e2c3 h5f4 b2a2 h4g5 a2a3 g5h4 a1b2 b7a7",
    "d2d4 d7d5 e2e3 c7c6 c2c4 b8d7 b1c3 d5c4 f1c4 g8f6 g1f3 b7b5 c4d3 f6d5 d1b3 d5c3 "
    "b3c3 c8b7 e1g1 a8c8 f1d1 e7e6 b2b4 f8e7 a2a4 e8g8 e3e4 a7a5 b4a5 b5b4 c3c2 d8a5 "
    "e4e5 g7g6 c1g5 e7g5 f3g5 c6c5 c2b2 b7c6 g5e4 c5d4 b2d4 f8d8 d3c2 d7e5 e4f6 g8g7 "
    "d4h4 d8d1 c2d1 a5d8 h4h7 g7f6 h7h4 f6g7 h4b4 d8g5 g2g3 g7g8",
    "e2e4 e7e6 d2d4 d7d5 b1d2 d5e4 d2e4 b7b6 c2c4 f8b4 e4c3 b4c3 b2c3 g8e7 d1a4 b8d7 "
    "g1f3 c7c5 f1e2 e8g8 e1g1 f8e8 f1d1 a7a6 a4b3 a8b8 a2a4 e7c6 c1f4 b8b7 a1b1 d8f6 "
    "f4e3 f6g6 d4d5 c6a5 b3a2 g6f5 d5d6 e6e5 a2d2 d7f6 f3g5 c8d7 d2a2 f6e4 g5e4 f5e4 "
    "e2f3 e4h4 f3b7 a5b7 b1b6 d7g4 d1d5 g4c8 d6d7 c8d7 d5d7 b7a5",
    "d2d4 d7d5 e2e3 c7c6 c2c4 b8d7 b1c3 d5c4 f1c4 g8f6 g1f3 b7b5 c4d3 f6d5 d1b3 d5c3 "
    "b3c3 c8b7 e1g1 a8c8 f1d1 e7e6 b2b4 f8e7 a2a4 e8g8 e3e4 a7a5 b4a5 b5b4 c3c2 d8a5 "
    "e4e5 g7g6 c1g5 e7g5 f3g5 c6c5 c2b2 b7c6 g5e4 c5d4 b2d4 f8d8 d3c2 d7e5 e4f6 g8g7 "
    "d4h4 d8d1 c2d1 a5d8 h4h7 g7f6 h7h4 f6g7 h4b4 d8g5 g2g3 g7g8 b4c3 c6b7 c3e3 g5f6 "
    "a1b1 b7f3 b1c1 c8b8 d1f3 e5f3 g1g2 f3d4 g2g1 e6e5 a4a5 d4f3 g1h1 f6f5 e3a7 f5h3",
    "g1f3 d7d5 d2d4 b8d7 e2e3 c7c6 f1d3 c6c5 d4c5 d8a5 b1c3 a5c5 e1g1 e7e5 d3b5 e5e4 "
    "f3e5 g8f6 e5d7 c8d7 b5d7 e8d7 f2f3 e4f3 f1f3 d7c7 f3f6 g7f6 c3d5 c7b8 d5f6 c5d6 "
    "d1d4 b8c8 f6e4 d6d4 e3d4 c8c7 c1f4 c7c6",
    "e2e4 c7c5 c2c4 b8c6 d2d3 g8f6 b1c3 b7b6 g1f3 e7e5 f1e2 f8e7 c3d5 d7d6 d5e7 d8e7 "
    "e1g1 e8g8 d1d2 f6g4 f1e1 a7a6 d2g5 e7g5 c1g5 h7h6 g5h4 h6h5 a2a3 f8e8 a1c1 a8a7 "
    "b2b3 a7c7 c1c2 c6e7 e1d1 c7d7 d1c1 d7c7 c1d1 c7d7 d1c1 d7c7 c1e1 c7d7 e1d1 d7c7 "
    "d1c1 c7d7 c1d1 d7c7 d1c1 c7d7 c1e1 d7c7 c2c3 c7d7 e1d1 d7c7 d1c1 c7d7 c1c2 d7c7 "
    "c2d2 c7d7 d2c2 d7c7 c2d2 c7d7 d2d1 d7c7 d1c1 c7d7 c1e1 d7c7 e1d1 c7d7 d1c1 d7c7 "
    "h2h3 g4h6 h4g5 g8h7 f3h2 g7g6 h2f1 f7f5 f1d2 f5f4 c1c2 h6f7 g5h4 f7d8 d2f3 d8e6 "
    "f3g5 e6g5 h4g5 e7c6 c2d2 c6d4 g1h2 d4e2 d2e2 a6a5 a3a4 h7g8 e2d2 c7d7 h2g1 d7c7 "
    "g1h2 c7d7 h2g1 d7c7 h3h4 c7d7 d2c2 d7c7",
    "e2e4 c7c6 c2c4 d7d5 c4d5 c6d5 e4d5 d8d5 g1f3 b8c6 f1e2 c8f5 b1c3 d5d8 e1g1 a8c8 "
    "d2d4 g8f6 d4d5 c6a5 e2b5 f5d7 b5d7 f6d7 d5d6 a7a6 c3d5 b7b6 f1e1 e7e6 c1f4 f8d6 "
    "f4d6 a5c4 d6e7 d8e7 d5e7 e8e7 d1d4 d7f6 b2b3 h8d8 d4f4 c4b2 f4b4 d8d6 b4a3 b2d3 "
    "e1d1 d3c5 d1d6 e7d6 b3b4 c8c6 f3d4 c6c7 b4c5 b6c5 a3a6 d6e5 a1e1 f6e4 a6c4 c7d7 "
    "c4c5 d7d5 d4f3 e5f6 c5c2 e4g5 f3g5 d5g5 c2h7 g5a5 h7h4 g7g5 h4d4 f6g6 a2a4 a5d5",
    "g1f3 d7d5 d2d4 b8d7 e2e3 c7c6 f1d3 c6c5 d4c5 d8a5 b1c3 a5c5 e1g1 e7e5 d3b5 e5e4 "
    "f3e5 g8f6 e5d7 c8d7 b5d7 e8d7 f2f3 e4f3 f1f3 d7c7 f3f6 g7f6 c3d5 c7b8 d5f6 c5d6 "
    "d1d4 b8c8 f6e4 d6d4 e3d4 c8c7 c1f4 c7c6 c2c4 a8e8 d4d5 c6b6 e4d6 f8d6 f4d6 e8e2 "
    "b2b4 h8g8 d6g3 e2c2 c4c5 b6b5 a2a3 g8e8 g3e1 e8e2 g2g3 e2h2",
};

// Takes only a whole decimal number from 1 to 30: from_chars has to stop exactly at the word's
// end, so "6x", "+6" and an empty word fail. After a refusal depth may already hold the refused
// number, such as 31.
bool ReadDepth(const std::string& word, std::int32_t& depth) {
    const char* end = word.data() + word.size();
    const auto [rest, error] = std::from_chars(word.data(), end, depth);
    return error == std::errc() && rest == end && depth >= 1 && depth <= 30;
}

// Nodes per second from a time in hundredths: 5000 nodes in 20 hundredths give 5000 * 100 / 20 =
// 25000. A search too short to measure counts as one hundredth, which avoids a division by zero.
std::string Rate(std::int64_t nodes, std::int32_t hundredths) {
    return std::to_string(nodes * 100 / std::max(hundredths, std::int32_t{1}));
}

// The words after "bench": [strong] [depth]; 1 when they can be read.
bool ReadBenchWords(const std::vector<std::string>& words, bool& strong, std::int32_t& depth) {
    // Index where a depth may stand; word 0 is the command itself. "bench strong 8" moves k to 2
    // and reads 8 there, "bench strong" ends at k and keeps 10, and "bench 8 strong" is refused
    // for the word after the depth.
    std::size_t k = 1;
    strong = words.size() > k && words[k] == StrongWord;
    if (strong) {
        ++k;
    }
    depth = strong ? StrongBenchDepth : BenchDepth;
    if (words.size() > k + 1) {
        return false;
    }
    return words.size() == k || ReadDepth(words[k], depth);
}

// Writes global settings, so the caller has to save them first and put them back afterwards.
void SetUpBench(bool strong, std::int32_t depth) {
    // A fixed depth ends the search at the same point on a fast or slow machine, where a time
    // limit would make the node count vary.
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = static_cast<std::int16_t>(depth);
    engine::Strength = strong ? engine::MostElo : 0;
    engine::StrengthOnClock = strong;
    screen::InfoOn = false;
    screen::BookEnabled = false;
    if (strong) {
        // The size of the table can change the node count, so the size the user has chosen must
        // not enter the signature.
        engine::SetHashSize(engine::DefaultHashMegabytes);
    }
}

}  // namespace

// The words are checked before any setting changes, so a bad command only gets an error reply.
// From SetUpBench on, the code runs straight through to the restoring calls at the end; a new
// early return between them would leave the bench's settings in force.
void BenchCommand(const std::vector<std::string>& words) {
    bool strong = false;
    std::int32_t depth = BenchDepth;
    if (!ReadBenchWords(words, strong, depth)) {
        ReplyError("bench takes [strong] and a depth of 1 to 30");
        return;
    }
    const ThinkSettings saved = SaveThinkSettings();
    const std::int32_t savedHash = engine::HashMegabytes;
    SetUpBench(strong, depth);
    const int count = static_cast<int>(std::size(BenchPositions));
    std::int64_t totalNodes = 0;
    std::int32_t totalTime = 0;
    for (int k = 0; k < count; ++k) {
        // Takes the same path as a position line sent to the engine. The first entry is empty, so
        // its line names no moves.
        HandleLine(std::string("position startpos moves ") + BenchPositions[k]);
        // Entries left from the position before could change this one's node count. Both clears
        // come before the clock is read, so their cost stays out of the time.
        engine::ClearSearchTables();
        engine::ClearStrongSearch();
        const std::int32_t start = platform::ClockNow();
        record::Think();
        const std::int32_t t = platform::ElapsedTime(start, platform::ClockNow());
        totalNodes += engine::NodeCount;
        totalTime += t;
        // Times are in hundredths of a second: t = 37 is reported as 370 ms.
        Reply("Position " + std::to_string(k + 1) + "/" + std::to_string(count) + ": nodes " +
              std::to_string(engine::NodeCount) + " time " + std::to_string(t * 10) + " ms nps " +
              Rate(engine::NodeCount, t));
    }
    // The overall rate comes from the summed nodes and time, not from averaging the rates: 1000
    // nodes in 10 hundredths and 1000 in 40 give 2000 * 100 / 50 = 4000, while the mean of 10000
    // and 2500 would be 6250.
    Reply("Total: nodes " + std::to_string(totalNodes) + " time " + std::to_string(totalTime * 10) +
          " ms nps " + Rate(totalNodes, totalTime));
    // The signature by itself, with no timing beside it, so two runs can be compared by this line
    // alone.
    Reply("Nodes searched: " + std::to_string(totalNodes));
    RestoreThinkSettings(saved);
    engine::SetHashSize(savedHash);
    // The loop has replaced the user's position with those of the bench, so a new game is started,
    // after the settings and table size are back.
    StartGame();
}

}  // namespace uci
