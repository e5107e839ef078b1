/*
 * Runs one think of the computer and keeps its clock. BeginThink stamps the time and clears the
 * stop flags, SearchBestMove looks for the move, EndThink books the time. The classic search
 * deepens iteration by iteration over the root list in MoveStack, with RootState carrying the
 * window and best score along. A move that becomes best is rotated to the front, so the next
 * iteration starts with it and the caller finds it in MoveStack[0]. A nonzero Strength hands the
 * same list to StrongSearchRoot instead.
 */
#include "engine/think.h"

#include <algorithm>

#include "devices/mouse.h"
#include "engine/evaluate.h"
#include "engine/ladder.h"
#include "engine/level.h"
#include "engine/poll.h"
#include "engine/score.h"
#include "engine/search.h"
#include "engine/search_info.h"
#include "engine/strong_search.h"
#include "engine/think_observer.h"
#include "engine/transposition.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "screen/info_panels.h"
#include "screen/panels.h"

namespace engine {

std::int16_t LastScore;
rules::Move SavedBest;
std::int32_t ThinkStart;
ThinkObserver Observer;

namespace {

using rules::MoveStack;
using screen::InfoOn;

// The root's iteration state; alpha and beta carry over from one iteration to the next.
struct RootState {
    int Alpha = -ScoreLimit;
    int Beta = ScoreLimit;
    int Best = 0;
    bool HasBest = false;
    bool FrontProven = false;  // entry 0 has a completed search that showed it legal
    bool BestChanged = false;  // a later root move became best in this iteration
    int Moves = 0;
    int Depth = 0;
};

// Root move i searched with the root's window at its depth.
std::int16_t RootSearch(const RootState& r, int i) {
    if (Observer.RootSearchStarted != nullptr) {
        Observer.RootSearchStarted(i, static_cast<std::int16_t>(r.Alpha),
                                   static_cast<std::int16_t>(r.Beta));
    }
    rules::MakeMove(i);
    // The window is negated and swapped for the opponent's view: alpha -44 and beta 104 go down as
    // -104 and 44, and the value is negated back.
    const int s = -Search(static_cast<std::int16_t>(-r.Beta), static_cast<std::int16_t>(-r.Alpha),
                          static_cast<std::int16_t>(r.Depth - 1));
    rules::UnmakeMove(i);
    LastScore = static_cast<std::int16_t>(s);
    return LastScore;
}

void NotifyWindowFailed(const RootState& r, int i, int s, ScoreBound bound) {
    if (Observer.WindowFailed != nullptr) {
        Observer.WindowFailed(i, static_cast<std::int16_t>(r.Depth), static_cast<std::int16_t>(s),
                              bound);
    }
}

// AbortFlag alone does not end the root loop: until alpha has passed KingLeftScore, the remaining
// moves are still gone through in search of a playable one.
bool Interrupted(const RootState& r) {
    return AbortFlag != 0 && r.Alpha > KingLeftScore;
}

// Rotates rather than swaps, so the moves passed over keep their order: with i = 3, a b c d
// becomes d a b c. Entries beyond i stay put, so the running root loop can go on with i + 1.
void MoveToFront(int i) {
    std::rotate(MoveStack, MoveStack + i, MoveStack + i + 1);
}

bool SameSquares(const rules::Move& a, const rules::Move& b) {
    return a.From == b.From && a.To == b.To;
}

void NotifyNewBest(const RootState& r) {
    if (Observer.NewBest != nullptr) {
        Observer.NewBest(static_cast<std::int16_t>(r.Depth), static_cast<std::int16_t>(r.Best));
    }
}

// Leaves a null window behind: with alpha 35 and beta 36 a later move only has to show whether it
// beats 35. The index must still be the move's place in the list, so this runs before MoveToFront.
void NewBest(RootState& r, int s, int i) {
    r.Alpha = s;
    r.Beta = s + 1;
    ShowEvaluation(static_cast<std::int16_t>(s));
    r.Best = s;
    r.HasBest = true;
    UpdateBestLine(i);
}

// The first move needs a real score, as the others are measured against it. A value outside the
// window is only a bound, so the failed side is opened to the limit: with the window -44 to 104, a
// result of -60 is searched again from -ScoreLimit to -60, and 120 from 120 to ScoreLimit.
void FirstRootMove(RootState& r, int s) {
    if (s < r.Alpha) {
        NotifyWindowFailed(r, 0, s, ScoreBound::Upper);
        r.Alpha = -ScoreLimit;
        r.Beta = s;
        if (InfoOn) {
            ShowSearchWindow("? ", static_cast<std::int16_t>(r.Alpha),
                             static_cast<std::int16_t>(r.Beta));
        }
        s = RootSearch(r, 0);
    } else if (s >= r.Beta) {
        NotifyWindowFailed(r, 0, s, ScoreBound::Lower);
        r.Alpha = s;
        r.Beta = ScoreLimit;
        if (InfoOn) {
            ShowSearchWindow("! ", static_cast<std::int16_t>(r.Alpha),
                             static_cast<std::int16_t>(r.Beta));
        }
        s = RootSearch(r, 0);
    }
    NewBest(r, s, 0);
    // Raised here but not lowered: a proof from an earlier iteration still holds for the same
    // front move when this search was broken off.
    if (AbortFlag == 0 && s > KingLeftScore) {
        r.FrontProven = true;
    }
    if (InfoOn) {
        ShowCurrentBestLine();
        ShowThinkTime(screen::SettledTimeField);
    }
    NotifyNewBest(r);
    if (r.Depth == 1) {
        SavedBest = MoveStack[0];
        if (InfoOn) {
            ShowThinkTime(screen::SettledTimeField);
        }
    }
}

// A later root move beat the null window: re-searched; true when the think is to stop.
bool LaterRootMove(RootState& r, int s, int i) {
    NotifyWindowFailed(r, i, s, ScoreBound::Lower);
    const int old = r.Alpha;
    r.Alpha = s;
    r.Beta = ScoreLimit;
    s = RootSearch(r, i);
    if (Interrupted(r)) {
        return true;
    }
    if (s <= old) {
        return false;
    }
    if (InfoOn) {
        ShowRootMove(i, screen::RootMoveField, screen::StylePlain);
    }
    NewBest(r, s, i);
    if (InfoOn) {
        ShowCurrentBestLine();
        ShowThinkTime(screen::BestTimeField);
    }
    // Compared and copied before MoveToFront, which puts another move at index i.
    if (!SameSquares(SavedBest, MoveStack[i])) {
        SavedBest = MoveStack[i];
        if (InfoOn) {
            ShowThinkTime(screen::SettledTimeField);
        }
    }
    MoveToFront(i);
    r.FrontProven = AbortFlag == 0 && s > KingLeftScore;
    r.BestChanged = true;
    NotifyNewBest(r);
    if (LevelMode == LevelAverageTime) {
        AdjustAverageTime(true);
    }
    return false;
}

// One root move of the iteration; true when the think is to stop.
bool SearchRootMove(RootState& r, int i) {
    PrincipalVariation[0][0].From = 0;
    if (InfoOn) {
        ShowRootMoveNumber(i);
    }
    const int bestBefore = r.HasBest ? r.Best : 0;
    const int s = RootSearch(r, i);
    if (Interrupted(r)) {
        return true;
    }
    if (i == 0) {
        FirstRootMove(r, s);
    } else if (s > r.Alpha && LaterRootMove(r, s, i)) {
        return true;
    }
    // FirstRootMove may have stored the value of a re-search that was cut short. If the previous
    // iteration ended at 35, Best goes back to 35; in the first iteration it goes back to 0.
    if (Interrupted(r)) {
        if (i == 0) {
            r.Best = bestBefore;
        }
        return true;
    }
    return false;
}

// One iteration at depth j; true when the think is to stop.
bool Iterate(RootState& r, int j) {
    r.Depth = j;
    // The window lies around the alpha left by the last iteration and narrows with depth. With
    // alpha 30, depth 2 gives d = 6 and the window -44 to 104; from depth 20 on d stays 60, which
    // gives 10 to 50. Beta is set first because both edges are computed from the old alpha.
    if (j > 1) {
        const int d = std::min(3 * j, 60);
        r.Beta = r.Alpha + 80 - d;
        r.Alpha = r.Alpha - 80 + d;
    }
    DepthLimit = static_cast<std::int16_t>(j + DepthLimitMargin);
    SelectiveDepth = 0;
    if (InfoOn) {
        ShowIterationStart(j, r.Moves, static_cast<std::int16_t>(r.Alpha),
                           static_cast<std::int16_t>(r.Beta));
    }
    r.BestChanged = false;
    for (int i = 0; i < r.Moves; ++i) {
        if (SearchRootMove(r, i)) {
            return true;
        }
    }
    if (Observer.IterationDone != nullptr) {
        Observer.IterationDone(static_cast<std::int16_t>(j), static_cast<std::int16_t>(r.Best));
    }
    if (LevelMode == LevelAverageTime) {
        AdjustAverageTime(r.BestChanged || j == 1);
    }
    return false;
}

// An interrupted first iteration may leave an untested move in front: only a legal one is played.
bool LegalMoveInFront(const RootState& r) {
    if (r.FrontProven) {
        return true;
    }
    for (int i = 0; i < r.Moves; ++i) {
        if (rules::IsLegal(i)) {
            MoveToFront(i);
            return true;
        }
    }
    return false;
}

// The think's score shown; without a move to play, "Matt" or "Patt" and the game over.
bool Conclude(std::int16_t score, bool hasMove, bool rootInCheck) {
    LastScore = score;
    ShowEvaluation(LastScore);
    if (hasMove) {
        return true;
    }
    ShowEvaluationText(rootInCheck ? MateText : StalemateText);
    ShowResultLine(rootInCheck ? CheckmateText : StalemateText);
    rules::GameOver = true;
    return false;
}

}  // namespace

bool SearchBestMove() {
    ClearBestLine();
    PollNodeCount = 0;
    const std::int16_t v = EvaluateRoot();
    LastScore = v;
    if (v == MateValue) {
        RestoreHistoryEntry(0);
        ShowEvaluationText(MateText);
        return false;
    }
    // Taken before the search, as Conclude needs the root's own check state to tell mate from
    // stalemate.
    const bool rootInCheck = InCheck == 1;
    NodeCount = 0;
    rules::GenerateMoves(1);
    if (Observer.RootMovesGenerated != nullptr) {
        Observer.RootMovesGenerated();
    }
    if (LevelMode == LevelAverageTime) {
        StartAverageTime();
    }
    if (Strength != 0) {
        const StrongResult result = StrongSearchRoot();
        RestoreHistoryEntry(0);
        SavedBest = MoveStack[0];
        return Conclude(result.Score, result.HasMove, rootInCheck);
    }
    RootState r;
    // Read only now, since the RootMovesGenerated observer may have shortened the list.
    r.Moves = rules::ListStart[1];
    for (int j = 1; j <= SearchDepth; ++j) {
        if (Iterate(r, j)) {
            break;
        }
    }
    RestoreHistoryEntry(0);
    // Alpha is tested first: if it never rose above KingLeftScore, no legal move is looked for and
    // the game ends as mate or stalemate.
    return Conclude(static_cast<std::int16_t>(r.Best),
                    r.Alpha > KingLeftScore && LegalMoveInFront(r), rootInCheck);
}

// Charges the whole span since LastMoveStamp, not just the time since ThinkStart. The single
// reading in now closes this span and opens the next, so no time between moves is lost or counted
// twice.
void EndThink(bool bookMove, bool played) {
    const std::int32_t now = platform::ClockNow();
    if (!bookMove) {
        ShowThinkTime(screen::ThinkTimeField);
        ShowNodes();
    }
    // Bound before RootSide changes below: the time belongs to the side that was thinking.
    std::int32_t& total =
        rules::RootSide == rules::White ? rules::WhiteClockTotal : rules::BlackClockTotal;
    total += platform::ElapsedTime(rules::LastMoveStamp, now);
    ShowClockTotal();
    if (played) {
        rules::ClockRecord[rules::HistoryIndex] = total;
    }
    rules::RootSide = rules::SideToMove;
    screen::DrawSideMarker();
    rules::ReplayEnd = rules::HistoryIndex;
    devices::MouseSetShape(devices::HandCursor);
    rules::LastMoveStamp = now;
    platform::SetThinking(false);
}

// Takes off the margin Iterate adds: iteration 5 sets DepthLimit to 8, and this gives 5.
std::int16_t IterationDepth() {
    return static_cast<std::int16_t>(DepthLimit - DepthLimitMargin);
}

void BeginThink() {
    platform::SetThinking(true);
    devices::MouseSetShape(devices::HourglassCursor);
    if (rules::HistoryIndex == 0) {
        rules::LastMoveStamp = platform::ClockNow();
    }
    ThinkStart = platform::ClockNow();
    ClearThinkTimes();
    AbortFlag = 0;
    StopRequested = false;
    rules::RootSide = rules::SideToMove;
}

// Also drops the observer and the chosen hash size, so a front-end has to set both again
// afterwards.
void ResetEngine() {
    ClearSearchTables();
    NodeCount = 0;
    PollNodeCount = 0;
    AbortFlag = 0;
    StopRequested = false;
    DepthLimit = 0;
    SelectiveDepth = 0;
    AverageTarget = 0;
    TimeLimit = 0;
    LastScore = 0;
    SavedBest = {};
    ThinkStart = 0;
    Observer = {};
    ResetLadder();
    ResetTable();
    ClearStrongSearch();
}

}  // namespace engine
