#include "uci/perft.h"

#include <array>

#include "rules/game_state.h"
#include "rules/legal_count.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "rules/piece_sets.h"
#include "uci/listen.h"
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

// By square difference + 77: the line offset that joins the two squares, 0 if none (every
// multiple of a line offset up to seven steps; a few of them wrap around the border, which the
// walk along the line then meets).
constexpr std::array<std::int8_t, 155> LineOffsets = [] {
    std::array<std::int8_t, 155> table{};
    for (int d = 0; d <= 7; ++d) {
        for (int n = 1; n <= 7; ++n) {
            table[77 + n * rules::DirectionOffsets[d]] =
                static_cast<std::int8_t>(rules::DirectionOffsets[d]);
        }
    }
    return table;
}();

enum class Legality { Legal, Illegal, Unknown };

// The input is read once per this many interior nodes, as the search reads it once per poll.
inline constexpr std::uint32_t PerftPollInterval = 4096;
std::uint32_t InteriorNodes;
bool Listening = false;  // "go perft" runs: the input is read, and a stop ends the count

// Whether emptying From opens the line from the king through it to a slider of the other side;
// the piece arriving on To closes it again when To lies on that line.
bool LineOpened(const rules::Move& m, int king, int offset, rules::Side side) {
    int q = king + offset;
    for (; q != m.From; q += offset) {
        if (q == m.To || rules::Board[q] != 0) {
            return false;
        }
    }
    for (q += offset;; q += offset) {
        if (q == m.To) {
            return false;
        }
        const rules::PieceCode p = rules::Board[q];
        if (p != 0) {
            const int type = p == rules::OffBoard ? 0 : -p * side;
            const bool diagonal = offset % 10 != 0 && offset != 1 && offset != -1;
            return type == rules::Queen || type == (diagonal ? rules::Bishop : rules::Rook);
        }
    }
}

// The result of move entry's test (make, is the mover's king attacked, unmake) where it can be
// had without making the move; Unknown otherwise. A move that was not in check can only expose
// its king along the line through the emptied From square; a king's move is judged by its
// target square with the king lifted off the board.
Legality QuickLegality(const rules::Move& m, rules::Square king, bool inCheck) {
    const rules::Side side = rules::SideToMove;
    if (m.Castling != 0 || (m.EpSquare != 0 && m.Captured != 0)) {
        return Legality::Unknown;
    }
    if (m.From == king) {
        rules::Board[king] = 0;
        const bool attacked = rules::IsAttacked(m.To, static_cast<rules::Side>(-side)) == 1;
        rules::Board[king] = static_cast<rules::PieceCode>(side * rules::King);
        return attacked ? Legality::Illegal : Legality::Legal;
    }
    if (inCheck) {
        return Legality::Unknown;
    }
    const int offset = LineOffsets[m.From - king + 77];
    if (offset != 0 && LineOpened(m, king, offset, side)) {
        return Legality::Illegal;
    }
    return Legality::Legal;
}

}  // namespace

std::int64_t Perft(int depth) {
    if (Listening && ++InteriorNodes % PerftPollInterval == 0) {
        Listen();
    }
    if (depth <= 1) {
        return rules::CountLegalMoves();
    }
    rules::GenerateMoves(1);
    const int first = rules::ListStart[rules::Ply];
    const int last = rules::ListStart[rules::Ply + 1];
    const rules::Side side = rules::SideToMove;
    const rules::Square king =
        side == rules::White ? rules::WhiteKingSquare : rules::BlackKingSquare;
    const bool inCheck = rules::IsAttacked(king, static_cast<rules::Side>(-side)) == 1;
    std::int64_t nodes = 0;
    for (int i = first; i < last; ++i) {
        const Legality legality = QuickLegality(rules::MoveStack[i], king, inCheck);
        if (legality == Legality::Illegal) {
            continue;
        }
        rules::MakeMove(i);
        if (legality == Legality::Legal || !MoverInCheck()) {
            nodes += Perft(depth - 1);
        }
        rules::UnmakeMove(i);
        if (Listening && StopSeen) {
            break;
        }
    }
    return nodes;
}

void GoPerftCommand(const std::vector<std::string>& words) {
    const int depth = words.size() == 3 ? ParseDepth(words[2]) : 0;
    if (depth == 0) {
        ReplyError("go perft needs one depth from 1 to " + std::to_string(MaxPerftDepth));
        return;
    }
    if (RefuseWithoutPosition("go perft") == 1) {
        return;
    }
    rules::CollapseRoot();
    rules::IndexPieces();
    rules::GenerateMoves(1);
    StartListening(false);
    Listening = true;
    std::int64_t total = 0;
    for (int i = rules::ListStart[0]; i < rules::ListStart[1] && !StopSeen; ++i) {
        rules::MakeMove(i);
        if (!MoverInCheck()) {
            const std::int64_t nodes = depth > 1 ? Perft(depth - 1) : 1;
            if (!StopSeen) {
                total += nodes;
                Reply(UciMoveName(rules::MoveStack[i]) + ": " + std::to_string(nodes));
            }
        }
        rules::UnmakeMove(i);
    }
    Listening = false;
    Reply(StopSeen ? "info string perft stopped" : "Nodes searched: " + std::to_string(total));
    HandleWaitingLines();
}

}  // namespace uci
