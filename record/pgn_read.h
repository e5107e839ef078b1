// Reading PGN as other programs write it: tags, moves, comments with clock times; variations,
// NAGs, move numbers and annotation signs are passed over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace record {

struct PgnGame {
    std::vector<std::pair<std::string, std::string>> Tags;
    std::vector<std::string> Moves;       // as written: e4, Nf3, O-O, e2e4, 0-0-0, exd6e.p.
    std::vector<std::int32_t> MoveTimes;  // hundredths from %emt or %clk after each move; -1 none
    bool ClockTimes = false;              // the times are %clk readings, not %emt spans
};

// The games of a text, in order; a plain move list is one game.
std::vector<PgnGame> ReadPgnGames(const std::string& text);
std::string TagValue(const PgnGame& game, const std::string& name);  // empty when missing

}  // namespace record
