#include "engine/search.h"

#include <cstring>

#include "engine/evaluate.h"
#include "engine/move_order.h"
#include "engine/poll.h"
#include "engine/score.h"
#include "rules/make_move.h"
#include "rules/movegen.h"

namespace engine {

std::int32_t NodeCount;
std::int32_t PollNodeCount;
std::uint8_t AbortFlag;
std::int16_t DepthLimit;
std::int16_t SelectiveDepth;
MovePair Killers[rules::MaxPly][2];
MovePair PrincipalVariation[rules::MaxPly][rules::MaxPly];

namespace {

using rules::Ply;

// Picking at each ply: the picks made so far, the first pick, and from the second pick on the
// untried moves in the order they are taken, kept at the ply's own MoveStack positions.
std::int16_t PickCount[rules::MaxPly];
std::int16_t FirstPick[rules::MaxPly];
std::int16_t PickOrderEnd[rules::MaxPly];
std::int16_t PickOrder[rules::MoveStackSize + 1];

// Moves with score 0 (the quiet ones without a bonus) are most of a list: they keep their
// order between the higher and the lower scores, so only the others are sorted.
void InsertByScore(int first, int& n, int i, int score) {
    int j = n++;
    while (j > first && rules::MoveStack[PickOrder[j - 1]].Score < score) {
        PickOrder[j] = PickOrder[j - 1];
        --j;
    }
    PickOrder[j] = static_cast<std::int16_t>(i);
}

// The untried moves by score, a move going behind every move of the same score: the pick order.
void MakePickOrder(int start, int end) {
    int above = 0;
    int zero = 0;
    for (int i = start; i < end; ++i) {
        const int score = rules::MoveStack[i].Score;
        above += score > 0;
        zero += score == 0;
    }
    int high = start;
    int middle = start + above;
    const int lowStart = middle + zero;
    int low = lowStart;
    for (int i = start; i < end; ++i) {
        const int score = rules::MoveStack[i].Score;
        if (score == 0) {
            PickOrder[middle++] = static_cast<std::int16_t>(i);
        } else if (score > 0) {
            InsertByScore(start, high, i, score);
        } else if (score != TriedMoveScore) {
            InsertByScore(lowStart, low, i, score);
        }
    }
    PickOrderEnd[Ply] = static_cast<std::int16_t>(low);
}

// At most one extension per node: a check, or else a recapture on the square where the move
// before arrived when the static value lies near the window.
int ExtendedDepth(int depth, int c, int v, int alpha, int beta) {
    if (c == 1 && Ply + depth < DepthLimit + 1) {
        return depth + 1;
    }
    if (Ply >= 2 && Ply + depth < DepthLimit &&
        rules::ArrivalSquare[Ply - 1] == rules::ArrivalSquare[Ply] && alpha - 150 <= v &&
        v <= beta + 150) {
        return depth + 1;
    }
    return depth;
}

// Every cut-off shifts the killers, even when the move is killer 1 already.
void RememberKiller(int l) {
    MovePair* killers = Killers[Ply];
    killers[1] = killers[0];
    killers[0] = {rules::MoveStack[l].From, rules::MoveStack[l].To};
}

// How a node was entered: by a move of the search from a node whose mover was in check or not,
// or otherwise (the driver's root moves), when nothing is known about the king tests.
enum class Entry { Unknown, MoverNotInCheck, MoverInCheck };

std::int16_t Enter(int alpha, int beta, int depth, Entry entry);

int EvaluateNode(int alpha, int beta, Entry entry) {
    const auto a = static_cast<std::int16_t>(alpha);
    const auto b = static_cast<std::int16_t>(beta);
    if (entry == Entry::Unknown) {
        return Evaluate(a, b, rules::SideToMove);
    }
    return EvaluateAfterSearchMove(a, b, rules::SideToMove, entry == Entry::MoverInCheck);
}

std::int16_t SearchNode(int alpha, int beta, int depth, Entry entry) {
    if (AbortFlag) {
        return 0;
    }
    if (NodeCount - PollNodeCount > 500) {
        Poll();
    }
    PrincipalVariation[Ply][Ply].From = 0;
    ++NodeCount;
    if (Ply > SelectiveDepth) {
        SelectiveDepth = Ply;
    }
    rules::RepetitionFound = false;
    const int v = EvaluateNode(alpha, beta, entry);
    if (rules::RepetitionFound) {
        return 0;
    }
    const int c = InCheck;
    depth = ExtendedDepth(depth, c, v, alpha, beta);
    if (depth < -5 || v == MateValue - Ply || Ply >= 30) {
        return static_cast<std::int16_t>(v);
    }
    if (v >= beta && depth + c <= 1) {
        return static_cast<std::int16_t>(v);
    }
    rules::GenerateMoves(static_cast<std::int16_t>(depth));
    StartPickingFrom(ScoreMoves());
    int best = depth > 0 ? -ScoreLimit : v;
    int l;
    bool cutOff = false;
    while ((l = PickNextMove()) >= 0) {
        rules::MakeMove(l);
        const int s =
            -Enter(-beta, -alpha, depth - 1, c == 1 ? Entry::MoverInCheck : Entry::MoverNotInCheck);
        rules::UnmakeMove(l);
        if (s > best) {
            best = s;
            if (s >= beta) {
                if (depth > 0) {
                    UpdateBestLine(l);
                }
                cutOff = true;
                break;
            }
            if (s > alpha) {
                if (depth > 0) {
                    UpdateBestLine(l);
                }
                alpha = s;
            }
        }
    }
    if (cutOff) {
        RememberKiller(l);
    }
    if (best == -(MateValue - (Ply + 1)) && c == 0) {
        return 0;
    }
    return static_cast<std::int16_t>(best);
}

std::int16_t Enter(int alpha, int beta, int depth, Entry entry) {
    if (Ply > 2) {
        return SearchNode(alpha, beta, depth, entry);
    }
    HistoryBackupEntry[Ply] = 0;
    const std::int16_t v = SearchNode(alpha, beta, depth, entry);
    RestoreHistoryEntry(Ply);
    return v;
}

}  // namespace

std::int16_t Search(std::int16_t alpha, std::int16_t beta, std::int16_t depth) {
    return Enter(alpha, beta, depth, Entry::Unknown);
}

void StartPicking() {
    const int end = rules::ListStart[Ply + 1];
    int top = TriedMoveScore;
    int first = -1;
    for (int i = rules::ListStart[Ply]; i < end; ++i) {
        if (rules::MoveStack[i].Score > top) {
            top = rules::MoveStack[i].Score;
            first = i;
        }
    }
    StartPickingFrom(first);
}

void StartPickingFrom(int first) {
    PickCount[Ply] = 0;
    FirstPick[Ply] = static_cast<std::int16_t>(first);
}

// Most cut-offs come with the first move, which is known when picking starts; from the second
// pick on the moves left are taken in an order made once: by score, the earlier first among
// equals.
int PickNextMove() {
    const int picked = PickCount[Ply]++;
    int found = -1;
    if (picked == 0) {
        found = FirstPick[Ply];
    } else {
        const int start = rules::ListStart[Ply];
        if (picked == 1) {
            MakePickOrder(start, rules::ListStart[Ply + 1]);
        }
        const int k = start + picked - 1;
        if (k < PickOrderEnd[Ply]) {
            found = PickOrder[k];
        }
    }
    if (found >= 0) {
        rules::MoveStack[found].Score = TriedMoveScore;
    }
    return found;
}

void UpdateBestLine(int i) {
    const int p = Ply;
    MovePair* row = PrincipalVariation[p];
    row[p] = {rules::MoveStack[i].From, rules::MoveStack[i].To};
    if (p + 1 >= rules::MaxPly) {
        return;
    }
    const MovePair* below = PrincipalVariation[p + 1];
    for (int k = p + 1; k < rules::MaxPly; ++k) {
        row[k] = below[k];
        if (below[k].From == 0) {
            break;
        }
    }
}

void ClearSearchTables() {
    std::memset(Killers, 0, sizeof Killers);
    std::memset(PrincipalVariation, 0, sizeof PrincipalVariation);
}

}  // namespace engine
