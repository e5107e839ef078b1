#include "uci/perft.h"

#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"

namespace uci {

namespace {

// After a move: whether the side that made it left its own king attacked.
inline bool MoverInCheck() {
    if (rules::SideToMove == rules::Black) {
        return rules::IsAttacked(rules::WhiteKingSquare, rules::Black) == 1;
    }
    return rules::IsAttacked(rules::BlackKingSquare, rules::White) == 1;
}

}  // namespace

std::int64_t Perft(int depth) {
    rules::GenerateMoves(1);
    const int first = rules::ListStart[rules::Ply];
    const int last = rules::ListStart[rules::Ply + 1];
    std::int64_t nodes = 0;
    for (int i = first; i < last; ++i) {
        rules::MakeMove(i);
        if (!MoverInCheck()) {
            nodes += depth > 1 ? Perft(depth - 1) : 1;
        }
        rules::UnmakeMove(i);
    }
    return nodes;
}

}  // namespace uci
