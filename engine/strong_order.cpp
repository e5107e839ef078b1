#include "engine/strong_order.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/score.h"
#include "engine/search.h"
#include "rules/capture_gen.h"
#include "rules/listed_move.h"
#include "rules/movegen.h"

namespace engine {

MovePair StrongKillers[rules::MaxPly][2];

namespace {

using rules::MoveStack;
using rules::Ply;

constexpr std::int16_t CaptureOrder = 20000;
constexpr std::int16_t FirstKillerOrder = 19000;
constexpr std::int16_t SecondKillerOrder = 18000;
constexpr int HistoryLimit = 16000;
constexpr int Squares = 120;

std::int16_t History[2][Squares][Squares];  // by side (white 0), From and To: quiet moves that cut

// The history a node's quiet moves are to be scored by, while the node waits for them: each
// waiting node is a level, the innermost the highest. A history entry changed while a level is
// innermost is saved there once, with its value before; a level that ends hands on to the one
// around it the entries that one has not saved itself. The entries a level holds are then
// exactly those changed since it began, with their values at its beginning.
struct SavedEntry {
    std::uint16_t Index;  // into History as one row
    std::int16_t Value;
    std::uint8_t Holder;  // the next level out holding the entry when it was saved, 0 none
};
// A level holds an entry once: a quiet move goes along a line or is a knight's jump.
constexpr int QuietPairs = 2 * 64 * (27 + 8);
SavedEntry Saved[rules::MaxPly * QuietPairs];
int SavedCount;
std::uint8_t HeldBy[2 * Squares * Squares];  // the innermost level holding the entry, 0 none
int WaitLevel;
int LevelStart[rules::MaxPly + 1];  // its first entry in Saved

// Picking at each ply: the first picks are found by a scan, since most cut-offs come with one
// of them (the first is known from the scoring); then the moves left are sorted once into Order
// at the ply's own positions.
constexpr int ScannedPicks = 3;
std::int16_t PickStart[rules::MaxPly];
std::int16_t PickCount[rules::MaxPly];
std::int16_t FirstPick[rules::MaxPly];
std::int16_t Peeked[rules::MaxPly];    // the move the next pick takes, found ahead
std::int16_t PeekedAt[rules::MaxPly];  // the pick it was found for, -1 none
std::int16_t Order[rules::MoveStackSize + 1];
bool QuietsLater[rules::MaxPly];  // the node's quiet moves are not listed yet
bool LeftOut[rules::MaxPly];      // quiet moves other than the killers were left out
// A node whose table's move is tried first lists it alone, then its captures when it did not
// cut off: a cut there saves the node every list.
enum class Stage : std::uint8_t { Picking, TableMoveNext, CapturesNext };
Stage Stages[rules::MaxPly];
TableMove Skipped[rules::MaxPly];        // the move tried before the lists were made, From 0 none
std::int16_t QuietStart[rules::MaxPly];  // where they are to go

inline int SideIndex() {
    return rules::SideToMove == rules::White ? 0 : 1;
}

bool SameSquares(const rules::Move& m, const MovePair& p) {
    return m.From == p.From && m.To == p.To;
}

bool IsTableMove(const rules::Move& m, const TableMove& t) {
    return m.From == t.From && m.To == t.To && m.Promotion == t.Promotion;
}

// The first move of the highest score so far.
struct Top {
    int Score = TriedMoveScore;
    int Index = -1;
};

inline void Consider(Top& top, int score, int i) {
    const bool higher = score > top.Score;
    top.Score = higher ? score : top.Score;
    top.Index = higher ? i : top.Index;
}

// The table's move, tried before the list was made, is marked tried where the list has it.
void ScoreCaptures(int start, int end, const TableMove& t, Top& top) {
    const rules::Side side = rules::SideToMove;
    for (int i = start; i < end; ++i) {
        rules::Move& m = MoveStack[i];
        const int mover = rules::Board[m.From] * side;
        const int score = IsTableMove(m, t) ? TriedMoveScore
                                            : CaptureOrder + rules::MaterialValue[m.Captured] +
                                                  rules::MaterialValue[m.Promotion] -
                                                  rules::MaterialValue[mover] / 10;
        m.Score = static_cast<std::int16_t>(score);
        Consider(top, score, i);
    }
}

void ScoreQuiets(int start, int end, const TableMove& t, Top& top) {
    const auto& history = History[SideIndex()];
    const MovePair* killers = StrongKillers[Ply];
    for (int i = start; i < end; ++i) {
        rules::Move& m = MoveStack[i];
        int score;
        if (IsTableMove(m, t)) {
            m.Score = TriedMoveScore;
            continue;
        }
        if (SameSquares(m, killers[0])) {
            score = FirstKillerOrder;
        } else if (SameSquares(m, killers[1])) {
            score = SecondKillerOrder;
        } else {
            score = history[m.From][m.To];
        }
        m.Score = static_cast<std::int16_t>(score);
        Consider(top, score, i);
    }
}

void StartPicking(int start, const Top& top) {
    PickStart[Ply] = static_cast<std::int16_t>(start);
    PickCount[Ply] = 0;
    FirstPick[Ply] = static_cast<std::int16_t>(top.Index);
    PeekedAt[Ply] = -1;
}

int ScanBest(int start, int end) {
    int best = -1;
    int top = TriedMoveScore;
    for (int i = start; i < end; ++i) {
        if (MoveStack[i].Score > top) {
            top = MoveStack[i].Score;
            best = i;
        }
    }
    return best;
}

// Each untried move as one number, score high and list position low, so that the higher
// number is the move to come first: higher score, or the earlier among equals. A move's place
// is then the count of numbers above its own, compared without a branch to mispredict; a long
// list is sorted.
void SortRest(int start, int end) {
    constexpr int ListLimit = 256;
    constexpr int CountedLimit = 48;
    std::int32_t keys[ListLimit];
    int n = 0;
    for (int i = start; i < end && n < ListLimit; ++i) {
        const int score = MoveStack[i].Score;
        if (score != TriedMoveScore) {
            keys[n++] = (score - TriedMoveScore) << 8 | (ListLimit - 1 - (i - start));
        }
    }
    const auto place = [start](std::int32_t key) {
        return static_cast<std::int16_t>(start + ListLimit - 1 - (key & (ListLimit - 1)));
    };
    if (n <= CountedLimit) {
        for (int i = 0; i < n; ++i) {
            int above = 0;
            for (int j = 0; j < n; ++j) {
                above += keys[j] > keys[i];
            }
            Order[start + above] = place(keys[i]);
        }
    } else {
        std::sort(keys, keys + n, [](std::int32_t a, std::int32_t b) { return a > b; });
        for (int k = 0; k < n; ++k) {
            Order[start + k] = place(keys[k]);
        }
    }
    for (int k = start + n; k < end; ++k) {
        Order[k] = -1;
    }
}

// The move the pick takes, the untried moves' scores as they are now.
int FindPick(int picked) {
    const int start = PickStart[Ply];
    const int end = rules::ListStart[Ply + 1];
    if (picked >= end - start) {
        return -1;
    }
    if (picked == 0) {
        return FirstPick[Ply];
    }
    if (picked < ScannedPicks) {
        return ScanBest(start, end);
    }
    if (picked == ScannedPicks) {
        SortRest(start, end);
    }
    const int k = start + picked - ScannedPicks;
    return k < end ? Order[k] : -1;
}

int PickBest() {
    const int picked = PickCount[Ply]++;
    const int best = PeekedAt[Ply] == picked ? Peeked[Ply] : FindPick(picked);
    if (best >= 0) {
        MoveStack[best].Score = TriedMoveScore;
    }
    return best;
}

void BeginWait() {
    ++WaitLevel;
    LevelStart[WaitLevel] = SavedCount;
}

void EndWait() {
    const auto outer = static_cast<std::uint8_t>(WaitLevel - 1);
    int kept = LevelStart[WaitLevel];
    for (int k = kept; k < SavedCount; ++k) {
        const SavedEntry e = Saved[k];
        HeldBy[e.Index] = outer;
        if (e.Holder != outer) {
            Saved[kept++] = e;
        }
    }
    SavedCount = kept;
    --WaitLevel;
}

// The innermost level's saved values and the history's present ones change places.
void SwapSavedHistory() {
    std::int16_t* flat = &History[0][0][0];
    for (int k = LevelStart[WaitLevel]; k < SavedCount; ++k) {
        std::swap(flat[Saved[k].Index], Saved[k].Value);
    }
}

void AddHistory(const rules::Move& m, int bonus) {
    const int index = (SideIndex() * Squares + m.From) * Squares + m.To;
    std::int16_t& h = (&History[0][0][0])[index];
    if (WaitLevel > 0 && HeldBy[index] != WaitLevel) {
        assert(SavedCount < static_cast<int>(std::size(Saved)));
        Saved[SavedCount++] = {static_cast<std::uint16_t>(index), h, HeldBy[index]};
        HeldBy[index] = static_cast<std::uint8_t>(WaitLevel);
    }
    const int v = h + bonus - h * std::abs(bonus) / HistoryLimit;
    h = static_cast<std::int16_t>(std::clamp(v, -HistoryLimit, HistoryLimit));
}

// Captures first: 1 when the list is at its quiet moves, which are then to be listed.
bool CapturesDone(int& l) {
    if (Stages[Ply] == Stage::TableMoveNext) {
        Stages[Ply] = Stage::CapturesNext;
        l = rules::ListStart[Ply];
        return false;
    }
    if (Stages[Ply] == Stage::CapturesNext) {
        Stages[Ply] = Stage::Picking;
        const int start = rules::ListStart[Ply] + 1;
        rules::ListStart[Ply + 1] = static_cast<std::int16_t>(start);
        rules::AppendCaptures();
        QuietStart[Ply] = rules::ListStart[Ply + 1];
        Top top;
        ScoreCaptures(start, QuietStart[Ply], Skipped[Ply], top);
        StartPicking(start, top);
    }
    l = PickBest();
    if (l >= 0 || !QuietsLater[Ply]) {
        return false;
    }
    QuietsLater[Ply] = false;
    const int middle = QuietStart[Ply];
    rules::ListStart[Ply + 1] = static_cast<std::int16_t>(middle);
    rules::GenerateQuiets();
    return true;
}

// Only the killers are to be picked, first before second, as their scores would order them.
void ScoreKillers(int start, int end, const TableMove& t, Top& top) {
    const MovePair* killers = StrongKillers[Ply];
    bool others = false;
    for (int i = start; i < end; ++i) {
        rules::Move& m = MoveStack[i];
        m.Score = TriedMoveScore;
        if (IsTableMove(m, t)) {
            continue;
        }
        if (SameSquares(m, killers[0])) {
            m.Score = FirstKillerOrder;
        } else if (SameSquares(m, killers[1])) {
            m.Score = SecondKillerOrder;
        } else {
            others = true;
            continue;
        }
        Consider(top, m.Score, i);
    }
    LeftOut[Ply] = others;
}

}  // namespace

void OpenNodeList(const TableMove& tableMove) {
    const int start = rules::ListStart[Ply];
    QuietsLater[Ply] = true;
    LeftOut[Ply] = false;
    BeginWait();
    if (tableMove.From != 0 && rules::ListedMove(tableMove.From, tableMove.To, tableMove.Promotion,
                                                 MoveStack[start]) != 0) {
        MoveStack[start].Score = TriedMoveScore;
        rules::ListStart[Ply + 1] = static_cast<std::int16_t>(start + 1);
        rules::MoveCount = rules::ListStart[Ply + 1];
        Skipped[Ply] = tableMove;
        Stages[Ply] = Stage::TableMoveNext;
        return;
    }
    Skipped[Ply] = TableMove{};
    Stages[Ply] = Stage::Picking;
    rules::GenerateCaptures();
    QuietStart[Ply] = rules::ListStart[Ply + 1];
    Top top;
    ScoreCaptures(start, QuietStart[Ply], TableMove{}, top);
    StartPicking(start, top);
}

void OpenCaptureList() {
    const int start = rules::ListStart[Ply];
    rules::GenerateCaptures();
    Top top;
    ScoreCaptures(start, rules::ListStart[Ply + 1], TableMove{}, top);
    QuietsLater[Ply] = false;
    Stages[Ply] = Stage::Picking;
    StartPicking(start, top);
}

int NextMove() {
    int l;
    if (!CapturesDone(l)) {
        return l;
    }
    const int middle = QuietStart[Ply];
    Top top;
    SwapSavedHistory();
    ScoreQuiets(middle, rules::ListStart[Ply + 1], Skipped[Ply], top);
    SwapSavedHistory();
    EndWait();
    StartPicking(middle, top);
    return PickBest();
}

int NextCapture() {
    return PickBest();
}

int NextMoveOrKiller() {
    int l;
    if (!CapturesDone(l)) {
        return l;
    }
    const int middle = QuietStart[Ply];
    Top top;
    ScoreKillers(middle, rules::ListStart[Ply + 1], Skipped[Ply], top);
    EndWait();
    StartPicking(middle, top);
    return PickBest();
}

bool QuietsLeftOut() {
    return LeftOut[Ply];
}

int PeekNextMove() {
    if (Stages[Ply] != Stage::Picking) {
        return -1;
    }
    const int picked = PickCount[Ply];
    Peeked[Ply] = static_cast<std::int16_t>(FindPick(picked));
    PeekedAt[Ply] = static_cast<std::int16_t>(picked);
    return Peeked[Ply];
}

void CloseList() {
    Stages[Ply] = Stage::Picking;
    if (QuietsLater[Ply]) {
        QuietsLater[Ply] = false;
        EndWait();
    }
}

bool RestTakesAtMost(int value) {
    for (int i = PickStart[Ply]; i < rules::ListStart[Ply + 1]; ++i) {
        const rules::Move& m = MoveStack[i];
        if (m.Score != TriedMoveScore &&
            (m.Promotion != 0 || rules::MaterialValue[m.Captured] > value)) {
            return false;
        }
    }
    return true;
}

void RememberCut(int l, int depth, const std::int16_t* quiets, int quietCount) {
    const rules::Move& m = MoveStack[l];
    if (!IsQuiet(m)) {
        return;
    }
    if (!SameSquares(m, StrongKillers[Ply][0])) {
        StrongKillers[Ply][1] = StrongKillers[Ply][0];
        StrongKillers[Ply][0] = {m.From, m.To};
    }
    const int bonus = std::min(depth * depth, HistoryLimit / 4);
    AddHistory(m, bonus);
    for (int k = 0; k < quietCount; ++k) {
        AddHistory(MoveStack[quiets[k]], -bonus);
    }
}

void ClearOrdering() {
    std::memset(StrongKillers, 0, sizeof StrongKillers);
    std::memset(History, 0, sizeof History);
    std::memset(HeldBy, 0, sizeof HeldBy);
    std::memset(QuietsLater, 0, sizeof QuietsLater);
    std::fill(std::begin(Stages), std::end(Stages), Stage::Picking);
    SavedCount = 0;
    WaitLevel = 0;
}

}  // namespace engine
