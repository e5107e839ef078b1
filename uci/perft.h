// Perft: the number of legal move sequences of a given length from the position on the Board.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace uci {

// Legal leaf nodes depth half-moves below the current ply; legal means the move did not leave
// the mover's king attacked, as move entry tests it.
std::int64_t Perft(int depth);
// "go perft N": one line per legal root move in generation order, then the total.
void GoPerftCommand(const std::vector<std::string>& words);

}  // namespace uci
