// The pawn structure's share of the evaluation, kept in a table keyed by the two pawn sets.
// Everything that depends on the pawns alone is worked out once per structure; what also reads
// the phase, the development, the rooks' files or the square ahead of a passed pawn is left to
// the evaluation, from the facts stored here.
#pragma once

#include <cstdint>

namespace engine {

struct PassedPawn {
    std::uint8_t Square;
    std::uint8_t Row;   // m: 3 on the pawn's start rank, 8 on its seventh
    bool Supported;     // own pawns attack its square or the square ahead
    bool AheadCovered;  // own pawns attack the square ahead
};

// One pawn structure, each sum from white's view (black's pawns count negative).
struct PawnStructure {
    std::uint64_t WhitePawns;  // the key: bit 8 * (rank - 1) + (file - 1)
    std::uint64_t BlackPawns;
    std::int16_t TableBase;   // the pawns' PawnTable values (phase above 2700)
    std::int16_t RankBase;    // 4 m per pawn (phase 2700 and below)
    std::int16_t WhiteFlank;  // what white's flank pawns cost while white is undeveloped
    std::int16_t BlackFlank;
    std::int16_t Structure;      // isolated, doubled, supported and backward pawns
    std::uint16_t PawnFiles[2];  // bit t: file t (1..8) holds a white [0] or black [1] pawn
    std::uint8_t BackwardCount[2];
    std::uint8_t BackwardFile[2][8];  // files of the backward pawns, white [0] and black [1]
    std::uint8_t PassedCount[2];
    PassedPawn Passed[2][8];
};

// The entry of the structure given by the two pawn sets (at most 8 pawns a side, as the rules
// and the position reader allow), made when it is not in the table.
// A zeroed entry is the true entry of the board without pawns, so the table needs no clearing.
const PawnStructure& LookUpPawns(std::uint64_t white, std::uint64_t black);

}  // namespace engine
