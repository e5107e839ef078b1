/*
 * Scores the moves at the current Ply in one pass and finds the one to try first. The squares of
 * the best line and the killers are packed into keys once, then compared with each move, and the
 * score is stored in MoveStack for the picker to read. The returned index can go straight to
 * StartPickingFrom, which saves a second scan of the list.
 */
#include "engine/move_order.h"

#include "engine/evaluate.h"
#include "engine/score.h"
#include "engine/search.h"

namespace engine {

std::int16_t SliderMobility[rules::MaxPly + 1];

namespace {

using rules::Ply;

// A move's squares as From | To << 16, so one comparison tells a move from a search move.
inline std::uint32_t PairKey(int from, int to) {
    return static_cast<std::uint32_t>(from) | static_cast<std::uint32_t>(to) << 16;
}

struct SearchKeys {
    std::uint32_t Pv;
    std::uint32_t FirstKiller;
    std::uint32_t SecondKiller;
};

inline int OrderingBonus(const SearchKeys& keys, std::uint32_t key) {
    // The first match decides, so a best-line move that is also a killer gets 500, not 750.
    if (key == keys.Pv) {
        return 500;
    }
    if (key == keys.FirstKiller) {
        return 250;
    }
    if (key == keys.SecondKiller) {
        return 150;
    }
    return 0;
}

}  // namespace

int ScoreMoves() {
    // A slot whose From is 0 makes a key that no move from a board square can equal, so it earns
    // no bonus.
    const SearchKeys keys = {
        PairKey(PrincipalVariation[0][Ply].From, PrincipalVariation[0][Ply].To),
        PairKey(Killers[Ply][0].From, Killers[Ply][0].To),
        PairKey(Killers[Ply][1].From, Killers[Ply][1].To)};
    const rules::Side side = rules::SideToMove;
    const int arrival = Ply > 0 ? rules::ArrivalSquare[Ply - 1] : 0;
    int mobility = 0;
    int top = TriedMoveScore;
    int first = -1;
    const int end = rules::ListStart[Ply + 1];
    for (int i = rules::ListStart[Ply]; i < end; ++i) {
        rules::Move& m = rules::MoveStack[i];
        const int mover = rules::Board[m.From] * side;
        const int bonus = OrderingBonus(keys, PairKey(m.From, m.To));
        std::int16_t score;
        if (m.Captured == 0) {
            if (mover == rules::Rook || mover == rules::Bishop) {
                mobility += CentreTable[m.To];
            }
            score = static_cast<std::int16_t>(bonus);
        } else if (m.EpSquare != 0) {
            // An en passant capture gets this flat score, even when it is a killer or the
            // best-line move.
            score = 100;
        } else {
            const int recapture = m.To == arrival ? 300 : 0;
            // With a victim valued 500 and a mover valued 320, a recapture scores 500 - 40 + 300 =
            // 760 before any bonus.
            score = static_cast<std::int16_t>(rules::MaterialValue[m.Captured] -
                                              rules::MaterialValue[mover] / 8 + recapture + bonus);
        }
        m.Score = score;
        if (score > top) {
            top = score;
            first = i;
        }
    }
    SliderMobility[Ply] = static_cast<std::int16_t>(mobility);
    return first;
}

}  // namespace engine
