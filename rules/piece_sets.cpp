/*
 * Builds the piece sets afresh from the Board.
 */
#include "rules/piece_sets.h"

#include <cstring>

namespace rules {

std::uint64_t PieceSets[13];

void IndexPieces() {
    // TogglePiece flips bits, so stale ones must go first.
    std::memset(PieceSets, 0, sizeof PieceSets);
    for (int s = 21; s <= 98; ++s) {
        const PieceCode p = Board[s];
        if (p != 0 && p != OffBoard) {
            TogglePiece(p, s);
        }
    }
}

}  // namespace rules
