/*
 * Searches the game position with the strong search and returns a verdict without playing a move.
 * AnalysePosition answers a position without legal moves at once; otherwise it borrows the global
 * level settings, runs Search and puts them back. Search saves the game's killers and best line in
 * file-level buffers, so one analysis must end before another starts.
 */
#include "engine/analysis.h"

#include <cstring>

#include "devices/mouse.h"
#include "engine/evaluate.h"
#include "engine/ladder.h"
#include "engine/level.h"
#include "engine/poll.h"
#include "engine/score.h"
#include "engine/search.h"
#include "engine/search_info.h"
#include "engine/strong_search.h"
#include "engine/think.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "rules/san.h"

namespace engine {

namespace {

// The settings a think reads, put back after the analysis borrowed them.
struct ThinkSettings {
    std::uint8_t Mode;
    std::int16_t Depth;
    std::int32_t Time;
    std::int16_t Elo;
    bool OnClock;
};

// A depth above 0 selects the fixed-depth mode; otherwise the time decides and the depth is only
// capped. Borrow(0, 100) sets LevelFixedTime, depth 30 and one second.
ThinkSettings Borrow(std::int16_t depth, std::int32_t time) {
    const ThinkSettings saved{LevelMode, SearchDepth, MoveTime, Strength, StrengthOnClock};
    LevelMode = depth > 0 ? LevelFixedDepth : LevelFixedTime;
    SearchDepth = depth > 0 ? depth : MaxSearchDepth;
    MoveTime = time;
    Strength = MostElo;
    StrengthOnClock = true;
    return saved;
}

void GiveBack(const ThinkSettings& saved) {
    LevelMode = saved.Mode;
    SearchDepth = saved.Depth;
    MoveTime = saved.Time;
    Strength = saved.Elo;
    StrengthOnClock = saved.OnClock;
}

bool SideToMoveInCheck() {
    return rules::SideToMove == rules::White
               ? rules::IsAttacked(rules::WhiteKingSquare, rules::Black) == 1
               : rules::IsAttacked(rules::BlackKingSquare, rules::White) == 1;
}

// The game's own think goes on from its killers and best line as if nothing had been searched.
MovePair GameKillers[rules::MaxPly][2];
MovePair GameLine[rules::MaxPly][rules::MaxPly];

// Every position starts from empty tables, so that its verdict does not depend on what was
// searched before it, in this process or another.
Verdict Search() {
    // The sizes come from the search's own arrays, so both buffers must keep the same shape as
    // those.
    std::memcpy(GameKillers, Killers, sizeof Killers);
    std::memcpy(GameLine, PrincipalVariation, sizeof PrincipalVariation);
    ClearStrongSearch();
    ClearSearchTables();
    ClearBestLine();
    PollNodeCount = 0;
    AbortFlag = 0;
    StopRequested = false;
    EvaluateRoot();
    NodeCount = 0;
    rules::GenerateMoves(1);
    const StrongResult result = StrongSearchRoot();
    RestoreHistoryEntry(0);
    // A stopped search still returns its score and move; only this flag tells the caller that the
    // limit was not reached.
    const bool complete = !StopRequested && !platform::InputEnded();
    std::memcpy(Killers, GameKillers, sizeof Killers);
    std::memcpy(PrincipalVariation, GameLine, sizeof PrincipalVariation);
    // The best move is taken from the first root slot, where the search has to leave it.
    return {result.Score, rules::MoveStack[0], complete};
}

}  // namespace

Verdict AnalysePosition(std::int16_t depth, std::int32_t time) {
    rules::CollapseRoot();
    if (rules::LegalMoves().empty()) {
        // Without a legal move, check means mate and no check means stalemate, scored 0.
        const std::int16_t mated = SideToMoveInCheck() ? -MateValue : 0;
        return {mated, {}, true};
    }
    // A return between here and GiveBack would leave the game playing with the analysis settings.
    const ThinkSettings saved = Borrow(depth, time);
    platform::SetThinking(true);
    devices::MouseSetShape(devices::HourglassCursor);
    ThinkStart = platform::ClockNow();
    const Verdict verdict = Search();
    devices::MouseSetShape(devices::HandCursor);
    platform::SetThinking(false);
    GiveBack(saved);
    return verdict;
}

// Depth 0 tells AnalysePosition to go by time. Fixed depth 8 gives 8 and 100, an average of 5
// seconds gives 0 and 500, an Elo level gives 0 and 100.
void LevelLimit(std::int16_t& depth, std::int32_t& time) {
    depth = LevelMode == LevelFixedDepth ? SearchDepth : 0;
    const bool timed = LevelMode == LevelFixedTime || LevelMode == LevelAverageTime;
    time = timed ? MoveTime : DefaultAnalysisTime;
}

}  // namespace engine
