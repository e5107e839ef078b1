#include "engine/strong_search.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/evaluate.h"
#include "engine/ladder.h"
#include "engine/level.h"
#include "engine/poll.h"
#include "engine/score.h"
#include "engine/search.h"
#include "engine/search_info.h"
#include "engine/strong_order.h"
#include "engine/think.h"
#include "engine/think_observer.h"
#include "engine/transposition.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "rules/piece_sets.h"
#include "screen/info_panels.h"

namespace engine {

namespace {

using rules::MoveStack;
using rules::Ply;

constexpr int DeepestPly = rules::MaxPly - 2;  // a node here is valued, not searched
constexpr int PollInterval = 500;
constexpr int AspirationDepth = 4;
constexpr int AspirationWidth = 30;
constexpr int FutilityBase = 100;
constexpr int FutilityStep = 150;
constexpr int ReverseFutilityStep = 120;
constexpr int ReverseFutilityDepth = 3;
constexpr int DeltaMargin = 150;
constexpr int NullMoveDepth = 2;
constexpr int DeepNullMoveDepth = 6;
constexpr int ReductionDepth = 3;
constexpr int ReductionMoves = 3;
constexpr int DeepReductionMoves = 8;
constexpr int DeepReductionDepth = 6;
constexpr int QuietsRemembered = 32;
// A ladder level's table is cleared for each think and holds this many entries at most.
constexpr std::uint32_t LadderEntries = 1u << 18;

// How a node was entered, as the evaluation's king tests need to know.
enum class Entry { Unknown, MoverNotInCheck, MoverInCheck };

std::uint64_t KeyAt[rules::MaxPly + 1];  // BoardKey of the line's position at each ply
std::uint64_t GameKeys[256];             // the game's positions since its last irreversible move
int GameKeyCount;
std::uint8_t RootReversible;
std::uint8_t NullSavedReversible[rules::MaxPly + 1];
LadderStep Step;
bool BudgetArmed;  // the budget counts once the first iteration has ended
bool UsesTable;

int Noise() {
    if (Step.Noise == 0) {
        return 0;
    }
    std::uint64_t h = (KeyAt[Ply] ^ StrengthSeed) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    return static_cast<int>(h % (2u * Step.Noise + 1)) - Step.Noise;
}

bool Repeated() {
    const int reversible = rules::ReversibleCount;
    const std::uint64_t key = KeyAt[Ply];
    for (int k = Ply - 2; k >= 0 && Ply - k <= reversible; k -= 2) {
        if (KeyAt[k] == key) {
            return true;
        }
    }
    if (reversible < RootReversible + Ply) {
        return false;
    }
    for (int k = 0; k < GameKeyCount; ++k) {
        if (GameKeys[k] == key) {
            return true;
        }
    }
    return false;
}

void CollectGameKeys() {
    RootReversible = rules::ReversibleCount;
    GameKeyCount = 0;
    for (int k = RootReversible - 1; k >= 1; --k) {
        const bool sameSide = (RootReversible - k) % 2 == 0;
        const rules::Side side =
            sameSide ? rules::SideToMove : static_cast<rules::Side>(-rules::SideToMove);
        GameKeys[GameKeyCount++] = HistoryBoardKey(rules::PositionHistory[k], side);
    }
}

int ToTable(int s) {
    if (s > MateBound) {
        return s + Ply;
    }
    return s < -MateBound ? s - Ply : s;
}

int FromTable(int s) {
    if (s > MateBound) {
        return s - Ply;
    }
    return s < -MateBound ? s + Ply : s;
}

bool HasPieces() {
    using rules::PieceSet;
    const rules::Side s = rules::SideToMove;
    return (PieceSet(static_cast<rules::PieceCode>(s * rules::Knight)) |
            PieceSet(static_cast<rules::PieceCode>(s * rules::Bishop)) |
            PieceSet(static_cast<rules::PieceCode>(s * rules::Rook)) |
            PieceSet(static_cast<rules::PieceCode>(s * rules::Queen))) != 0;
}

// The side to move passes: a ply deeper with nothing moved and no repetition across it.
void MakeNullMove() {
    const int ply = Ply + 1;
    NullSavedReversible[ply] = rules::ReversibleCount;
    rules::ListStart[ply] = rules::ListStart[Ply];
    ++rules::HistoryIndex;
    rules::ReversibleHistory[rules::HistoryIndex] = 0;
    rules::ReversibleCount = 0;
    rules::EpTarget[ply] = 0;
    rules::MaterialBalance[ply] = static_cast<std::int16_t>(-rules::MaterialBalance[Ply]);
    rules::NonPawnMaterial[ply] = rules::NonPawnMaterial[Ply];
    rules::ArrivalSquare[ply] = 0;
    rules::DepartureSquare[ply] = 0;
    KeyAt[ply] = KeyAt[Ply] ^ SideKey();
    rules::SideToMove = static_cast<rules::Side>(-rules::SideToMove);
    rules::Ply = static_cast<std::int16_t>(ply);
    __builtin_prefetch(ProbeTable(KeyAt[Ply] ^ RightsKey()));
}

void UnmakeNullMove() {
    rules::ReversibleCount = NullSavedReversible[Ply];
    --rules::HistoryIndex;
    rules::SideToMove = static_cast<rules::Side>(-rules::SideToMove);
    --rules::Ply;
}

int Evaluated(int alpha, int beta, Entry entry) {
    const auto a = static_cast<std::int16_t>(std::clamp(alpha, -ScoreLimit + 0, +ScoreLimit + 0));
    const auto b = static_cast<std::int16_t>(std::clamp(beta, -ScoreLimit + 0, +ScoreLimit + 0));
    if (entry == Entry::Unknown) {
        return Evaluate(a, b, rules::SideToMove);
    }
    return EvaluateAfterSearchMove(a, b, rules::SideToMove, entry == Entry::MoverInCheck);
}

int Node(int alpha, int beta, int depth, Entry entry, bool nullAllowed);

// Child of the move MoveStack[l]: its key, the move made, searched and taken back.
int SearchMove(int l, int alpha, int beta, int depth, Entry entry) {
    KeyAt[Ply + 1] = KeyAt[Ply] ^ MoveKey(l);
    if (depth > 0 && UsesTable) {
        __builtin_prefetch(ProbeTable(KeyAt[Ply + 1] ^ RightsKeyAfter(l)));
    }
    rules::MakeMove(l);
    const int s = -Node(-beta, -alpha, depth, entry, true);
    rules::UnmakeMove(l);
    return s;
}

int Quiesce(int alpha, int beta, int v) {
    if (v >= beta) {
        return v;
    }
    alpha = std::max(alpha, v);
    OpenCaptureList();
    const int illegal = -(MateValue - (Ply + 1));
    int best = v;
    bool restScanned = false;
    int l;
    while ((l = NextCapture()) >= 0) {
        const rules::Move& m = MoveStack[l];
        // A capture that cannot reach alpha is left out; its hope still bounds the result.
        const int hope = v + rules::MaterialValue[m.Captured] + DeltaMargin;
        if (m.Promotion == 0 && hope <= alpha) {
            best = std::max(best, hope);
            // The captures left hope for less still: none of them is searched.
            if (!restScanned) {
                restScanned = true;
                if (RestTakesAtMost(rules::MaterialValue[m.Captured])) {
                    break;
                }
            }
            continue;
        }
        const int s = SearchMove(l, alpha, beta, 0, Entry::MoverNotInCheck);
        if (AbortFlag != 0) {
            return 0;
        }
        if (s == illegal || s <= best) {
            continue;
        }
        best = s;
        if (s >= beta) {
            break;
        }
        alpha = std::max(alpha, s);
    }
    return best;
}

int Reduction(int depth, int tried) {
    return tried >= DeepReductionMoves && depth >= DeepReductionDepth ? 2 : 1;
}

// Step 1 of a node: 1 when it is to end at once (abort, budget), with the polls on the way.
bool Stopped() {
    if (AbortFlag != 0) {
        return true;
    }
    if (NodeCount - PollNodeCount > PollInterval) {
        Poll();
    }
    if (BudgetArmed && Step.Nodes != 0 && static_cast<std::uint32_t>(NodeCount) >= Step.Nodes) {
        AbortFlag = 1;
    }
    return AbortFlag != 0;
}

struct Moves {
    int Best = -ScoreLimit;
    int BestIndex = -1;
    int Legal = 0;
};

// The node's moves in order, searched by principal variation with reductions and futility.
Moves SearchMoves(int alpha, int beta, int depth, int v, bool inCheck, const TableMove& t) {
    OpenNodeList(t);
    const Entry entry = inCheck ? Entry::MoverInCheck : Entry::MoverNotInCheck;
    const int illegal = -(MateValue - (Ply + 1));
    const int hope = v + FutilityBase + FutilityStep * depth;
    const bool futile = !inCheck && depth <= 2 && hope <= alpha;
    std::int16_t quiets[QuietsRemembered];
    int quietCount = 0;
    Moves r;
    int l;
    // A futile node's quiet moves but the killers would all be left out once a move is legal.
    while ((l = futile && r.Legal > 0 ? NextMoveOrKiller() : NextMove()) >= 0) {
        const rules::Move& m = MoveStack[l];
        const bool quiet = IsQuiet(m) && !IsKiller(m);
        if (futile && quiet && r.Legal > 0) {
            r.Best = std::max(r.Best, hope);
            continue;
        }
        // The move after this one, when it is known, has its child's entry fetched while this
        // one's subtree is searched: the fetch just before the move came too late.
        if (depth >= 2 && UsesTable) {
            const int n = PeekNextMove();
            if (n >= 0) {
                __builtin_prefetch(ProbeTable(KeyAt[Ply] ^ MoveKey(n) ^ RightsKeyAfter(n)));
            }
        }
        int s;
        if (r.Legal == 0) {
            s = SearchMove(l, alpha, beta, depth - 1, entry);
        } else {
            const int cut =
                depth >= ReductionDepth && quiet && !inCheck && r.Legal >= ReductionMoves
                    ? Reduction(depth, r.Legal)
                    : 0;
            s = SearchMove(l, alpha, alpha + 1, depth - 1 - cut, entry);
            if (s > alpha && cut > 0 && AbortFlag == 0) {
                s = SearchMove(l, alpha, alpha + 1, depth - 1, entry);
            }
            if (s > alpha && s < beta && AbortFlag == 0) {
                s = SearchMove(l, alpha, beta, depth - 1, entry);
            }
        }
        if (AbortFlag != 0) {
            break;
        }
        if (s == illegal) {
            continue;
        }
        ++r.Legal;
        if (s > r.Best) {
            r.Best = s;
            if (s > alpha) {
                r.BestIndex = l;
                alpha = s;
                UpdateBestLine(l);
                if (s >= beta) {
                    RememberCut(l, depth, quiets, quietCount);
                    break;
                }
            }
        }
        if (IsQuiet(m) && quietCount < QuietsRemembered) {
            quiets[quietCount++] = static_cast<std::int16_t>(l);
        }
    }
    if (l < 0 && futile && QuietsLeftOut()) {
        r.Best = std::max(r.Best, hope);
    }
    CloseList();
    return r;
}

// A null move: 1 when passing still holds beta, which the node then returns.
bool NullMoveHolds(int beta, int depth) {
    const int cut = depth >= DeepNullMoveDepth ? 3 : 2;
    MakeNullMove();
    // Passing leaves both kings as safe as they were: the side to move was not in check.
    const int s = -Node(-beta, -beta + 1, depth - 1 - cut, Entry::MoverNotInCheck, false);
    UnmakeNullMove();
    return AbortFlag == 0 && s >= beta;
}

int Body(int alpha, int beta, int depth, Entry entry, bool nullAllowed) {
    if (Stopped()) {
        return 0;
    }
    PrincipalVariation[Ply][Ply].From = 0;
    ++NodeCount;
    SelectiveDepth = std::max<std::int16_t>(SelectiveDepth, Ply);
    rules::RepetitionFound = false;
    int v = Evaluated(alpha, beta, entry);
    if (v == MateValue - Ply) {
        return v;
    }
    if (rules::RepetitionFound || Repeated()) {
        return 0;
    }
    const bool inCheck = InCheck == 1;
    v += Noise();
    if (inCheck) {
        depth = std::max(depth + 1, 1);
    }
    if (Ply >= DeepestPly) {
        return v;
    }
    if (depth <= 0) {
        return Quiesce(alpha, beta, v);
    }
    const bool pvNode = beta - alpha > 1;
    const std::uint64_t key = KeyAt[Ply] ^ RightsKey();
    TableEntry* e = UsesTable ? ProbeTable(key) : nullptr;
    const bool hit = e != nullptr && e->Check == static_cast<std::uint32_t>(key >> 32);
    if (hit && !pvNode && e->Depth >= depth) {
        const int s = FromTable(e->Score);
        if (e->Bound == BoundExact || (e->Bound == BoundLower && s >= beta) ||
            (e->Bound == BoundUpper && s <= alpha)) {
            return s;
        }
    }
    if (!pvNode && !inCheck && std::abs(beta) < MateBound) {
        if (depth <= ReverseFutilityDepth && v - ReverseFutilityStep * depth >= beta) {
            return v;
        }
        if (nullAllowed && depth >= NullMoveDepth && v >= beta && HasPieces() &&
            NullMoveHolds(beta, depth)) {
            return beta;
        }
        if (AbortFlag != 0) {
            return 0;
        }
    }
    const TableMove t = hit ? TableMove{e->From, e->To, e->Promotion} : TableMove{};
    const Moves r = SearchMoves(alpha, beta, depth, v, inCheck, t);
    if (AbortFlag != 0) {
        return 0;
    }
    if (r.Legal == 0) {
        return inCheck ? -(MateValue - (Ply + 1)) : 0;
    }
    if (e != nullptr) {
        const std::uint8_t bound = r.Best >= beta     ? BoundLower
                                   : r.BestIndex >= 0 ? BoundExact
                                                      : BoundUpper;
        StoreEntry(e, key, ToTable(r.Best), depth, bound,
                   r.BestIndex >= 0 ? &MoveStack[r.BestIndex] : nullptr);
    }
    return r.Best;
}

// Near the root the evaluation's repetition test borrows game history entries: put back here.
int Node(int alpha, int beta, int depth, Entry entry, bool nullAllowed) {
    if (Ply > 2) {
        return Body(alpha, beta, depth, entry, nullAllowed);
    }
    HistoryBackupEntry[Ply] = 0;
    const int v = Body(alpha, beta, depth, entry, nullAllowed);
    RestoreHistoryEntry(Ply);
    return v;
}

// The root's state over the iterations.
struct Root {
    int Moves = 0;
    int Depth = 0;
    int Best = -ScoreLimit;  // of the last completed iteration
    bool HasMove = false;    // a legal root move was found
    rules::Move Choice{};    // the move a choosing level plays, From 0 for none
    int ChoiceScore = 0;
};

void MoveToFront(int i) {
    std::rotate(MoveStack, MoveStack + i, MoveStack + i + 1);
}

void NotifyNewBest(const Root& root, int s) {
    if (screen::InfoOn) {
        ShowEvaluation(static_cast<std::int16_t>(s));
        ShowCurrentBestLine();
    }
    if (Observer.NewBest != nullptr) {
        Observer.NewBest(static_cast<std::int16_t>(root.Depth), static_cast<std::int16_t>(s));
    }
}

// Root move i against the window; a choosing level first asks whether it lies within its margin
// of alpha and keeps that bound in the move's Score.
int SearchRootMove(const Root& root, int i, int alpha, int beta, bool first) {
    if (Observer.RootSearchStarted != nullptr) {
        Observer.RootSearchStarted(i, static_cast<std::int16_t>(alpha),
                                   static_cast<std::int16_t>(beta));
    }
    const int d = root.Depth - 1;
    if (first) {
        return SearchMove(i, alpha, beta, d, Entry::Unknown);
    }
    const int floor = alpha - Step.RootMargin;
    int s = SearchMove(i, floor, floor + 1, d, Entry::Unknown);
    if (s > floor && AbortFlag == 0) {
        MoveStack[i].Score = static_cast<std::int16_t>(s);
        if (floor != alpha) {
            s = SearchMove(i, alpha, alpha + 1, d, Entry::Unknown);
        }
    }
    if (s > alpha && s < beta && AbortFlag == 0) {
        s = SearchMove(i, alpha, beta, d, Entry::Unknown);
    }
    return s;
}

// One pass over the root moves with the window; the best score, or beyond the window.
int RootPass(Root& root, int alpha, int beta) {
    int best = -ScoreLimit;
    bool first = true;
    for (int i = 0; i < root.Moves; ++i) {
        PrincipalVariation[0][0].From = 0;
        MoveStack[i].Score = TriedMoveScore;
        const int s = SearchRootMove(root, i, alpha, beta, first);
        if (AbortFlag != 0) {
            return best;
        }
        if (s == KingLeftScore) {
            continue;
        }
        if (first || s > alpha) {
            MoveStack[i].Score = static_cast<std::int16_t>(s);
        }
        first = false;
        root.HasMove = true;
        if (s <= best) {
            continue;
        }
        best = s;
        if (s > alpha) {
            alpha = s;
            UpdateBestLine(i);
            MoveToFront(i);
            NotifyNewBest(root, s);
            if (s >= beta) {
                return s;
            }
        }
    }
    return best;
}

// The seeded pick among the root moves that scored within the margin of the best.
void ChooseAmongEqual(Root& root) {
    int count = 0;
    for (int i = 0; i < root.Moves; ++i) {
        count += MoveStack[i].Score >= root.Best - Step.RootMargin;
    }
    std::uint64_t h = (KeyAt[0] ^ StrengthSeed) * 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    int pick = static_cast<int>(h % static_cast<std::uint64_t>(std::max(count, 1)));
    for (int i = 0; i < root.Moves; ++i) {
        if (MoveStack[i].Score >= root.Best - Step.RootMargin && pick-- == 0) {
            root.Choice = MoveStack[i];
            root.ChoiceScore = MoveStack[i].Score;
            return;
        }
    }
}

// One iteration with an aspiration window widened until the score lies inside; 1 when it ended.
bool Iterate(Root& root) {
    int delta = AspirationWidth;
    const bool narrow = root.Depth >= AspirationDepth && std::abs(root.Best) < MateBound;
    int alpha = narrow ? root.Best - delta : -ScoreLimit;
    int beta = narrow ? root.Best + delta : ScoreLimit;
    DepthLimit = static_cast<std::int16_t>(root.Depth + DepthLimitMargin);
    SelectiveDepth = 0;
    if (screen::InfoOn) {
        ShowIterationStart(root.Depth, root.Moves, static_cast<std::int16_t>(alpha),
                           static_cast<std::int16_t>(beta));
    }
    for (;;) {
        const int s = RootPass(root, alpha, beta);
        if (AbortFlag != 0) {
            return false;
        }
        if (s > alpha && s < beta) {
            root.Best = s;
            return true;
        }
        delta *= 2;
        if (s <= alpha) {
            alpha = std::max(s - delta, -ScoreLimit + 0);
        } else {
            beta = std::min(s + delta, ScoreLimit + 0);
        }
        if (!root.HasMove) {
            return true;
        }
    }
}

void SetUpThink() {
    Step = Strength != 0 && !StrengthOnClock ? LadderFor(Strength) : LadderStep{};
    PrepareTable();
    UsesTable = true;
    if (Step.Nodes != 0) {
        // The table beyond the limit is out of reach: clearing it too cost more than the search
        // at the lowest levels.
        EntryLimit = LadderEntries;
        ClearReachable();
        ClearOrdering();
    } else {
        EntryLimit = 0;
    }
    BudgetArmed = false;
    KeyAt[0] = BoardKey();
    CollectGameKeys();
}

// The first legal root move in front, when no iteration has shown one.
bool LegalInFront(const Root& root) {
    for (int i = 0; i < root.Moves; ++i) {
        if (rules::IsLegal(i)) {
            MoveToFront(i);
            return true;
        }
    }
    return false;
}

void PlayChoice(const Root& root) {
    for (int i = 0; i < root.Moves; ++i) {
        if (rules::SameMove(MoveStack[i], root.Choice)) {
            MoveToFront(i);
            PrincipalVariation[0][0] = {root.Choice.From, root.Choice.To};
            PrincipalVariation[0][1].From = 0;
            return;
        }
    }
}

}  // namespace

StrongResult StrongSearchRoot() {
    SetUpThink();
    Root root;
    root.Moves = rules::ListStart[1];
    bool completed = false;
    rules::Move front = MoveStack[0];
    for (int j = 1; j <= SearchDepth; ++j) {
        root.Depth = j;
        if (!Iterate(root)) {
            break;
        }
        completed = true;
        BudgetArmed = true;
        if (!root.HasMove) {
            break;
        }
        if (Step.RootMargin > 0 && std::abs(root.Best) < MateBound) {
            ChooseAmongEqual(root);
        }
        if (LevelMode == LevelAverageTime) {
            AdjustAverageTime(!rules::SameMove(front, MoveStack[0]) || j == 1);
        }
        front = MoveStack[0];
        if (Observer.IterationDone != nullptr) {
            Observer.IterationDone(static_cast<std::int16_t>(j),
                                   static_cast<std::int16_t>(root.Best));
        }
    }
    if (!completed) {
        const bool legal = LegalInFront(root);
        return {0, legal};
    }
    if (!root.HasMove) {
        return {0, false};
    }
    if (root.Choice.From != 0) {
        PlayChoice(root);
        return {static_cast<std::int16_t>(root.ChoiceScore), true};
    }
    return {static_cast<std::int16_t>(root.Best), true};
}

void ClearStrongSearch() {
    ClearTable();
    ClearOrdering();
}

}  // namespace engine
