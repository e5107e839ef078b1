// Writing one generated move into the list: shared by the full generator and the capture
// generator, which must list every move alike. The list is written through a local pointer
// and MoveCount set once at its end by the caller.
#pragma once

#include <cstdint>

#include "platform/text_catalog.h"
#include "rules/fatal.h"
#include "rules/game_state.h"
#include "rules/movegen.h"

namespace rules {

inline Move* Append(Move* next, int from, int to, int captured) {
    *next = Move{static_cast<std::int16_t>(from),
                 static_cast<std::int16_t>(to),
                 static_cast<std::int16_t>(captured),
                 0,
                 NoCastling,
                 0,
                 0};
    if (next == &MoveStack[MoveStackSize]) {
        MoveCount = MoveStackSize;
        FatalStop(platform::Tr(StackOverflowText));
    }
    return next + 1;
}

// The en passant captures of side S onto the ply's target square.
template <Side S>
Move* AppendEnPassant(Move* next) {
    const int e = EpTarget[Ply];
    if (e == 0) {
        return next;
    }
    constexpr PieceCode pawn = S * Pawn;
    const int victim = e - 10 * S;
    for (const int from : {e - 9 * S, e - 11 * S}) {
        if (Board[from] == pawn) {
            next = Append(next, from, e, Pawn);
            (next - 1)->EpSquare = static_cast<std::int16_t>(victim);
        }
    }
    return next;
}

}  // namespace rules
