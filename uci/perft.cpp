#include "uci/perft.h"

#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "uci/position.h"
#include "uci/uci_loop.h"

namespace uci {

namespace {

// After a move: whether the side that made it left its own king attacked.
inline bool MoverInCheck() {
    if (rules::SideToMove == rules::Black) {
        return rules::IsAttacked(rules::WhiteKingSquare, rules::Black) == 1;
    }
    return rules::IsAttacked(rules::BlackKingSquare, rules::White) == 1;
}

// The deepest perft that the per-ply arrays hold.
inline constexpr int MaxPerftDepth = rules::MaxPly - 1;

// A depth of 1 .. MaxPerftDepth, or 0.
int ParseDepth(const std::string& text) {
    if (text.empty() || text.size() > 2) {
        return 0;
    }
    int depth = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return 0;
        }
        depth = depth * 10 + (c - '0');
    }
    return depth <= MaxPerftDepth ? depth : 0;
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

void GoPerftCommand(const std::vector<std::string>& words) {
    const int depth = words.size() == 3 ? ParseDepth(words[2]) : 0;
    if (depth == 0) {
        ReplyError("go perft needs one depth from 1 to " + std::to_string(MaxPerftDepth));
        return;
    }
    rules::CollapseRoot();
    rules::GenerateMoves(1);
    std::int64_t total = 0;
    for (int i = rules::ListStart[0]; i < rules::ListStart[1]; ++i) {
        rules::MakeMove(i);
        if (!MoverInCheck()) {
            const std::int64_t nodes = depth > 1 ? Perft(depth - 1) : 1;
            total += nodes;
            Reply(UciMoveName(rules::MoveStack[i]) + ": " + std::to_string(nodes));
        }
        rules::UnmakeMove(i);
    }
    Reply("Nodes searched: " + std::to_string(total));
}

}  // namespace uci
