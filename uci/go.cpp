#include "uci/go.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <iterator>

#include "engine/evaluate.h"
#include "engine/ladder.h"
#include "engine/level.h"
#include "engine/poll.h"
#include "engine/score.h"
#include "engine/search.h"
#include "engine/search_info.h"
#include "engine/think.h"
#include "engine/think_observer.h"
#include "platform/clock.h"
#include "record/think.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "uci/listen.h"
#include "uci/options.h"
#include "uci/position.h"
#include "uci/time_control.h"
#include "uci/uci_loop.h"

namespace uci {

namespace {

// The moves of the best line an info line names at most: as many as the panel's line shows.
inline constexpr int ReportedLineLength = 14;
// Root moves are announced by currmove once the think has run this long, in hundredths.
inline constexpr std::int32_t CurrentMoveDelay = 100;

struct NumberWord {
    const char* Name;
    std::int32_t* (*Field)(GoLimits& limits);
    std::int32_t Least;  // a number below it asks for it: the smallest search
};

constexpr NumberWord NumberWords[] = {
    {"wtime", [](GoLimits& l) { return &l.Time[SideIndex(rules::White)]; }, 0},
    {"btime", [](GoLimits& l) { return &l.Time[SideIndex(rules::Black)]; }, 0},
    {"winc", [](GoLimits& l) { return &l.Increment[SideIndex(rules::White)]; }, 0},
    {"binc", [](GoLimits& l) { return &l.Increment[SideIndex(rules::Black)]; }, 0},
    {"movestogo", [](GoLimits& l) { return &l.MovesToGo; }, 0},
    {"depth", [](GoLimits& l) { return &l.Depth; }, 0},
    {"movetime", [](GoLimits& l) { return &l.MoveTime; }, 0},
    {"nodes", [](GoLimits& l) { return &l.Nodes; }, 0},
    {"mate", [](GoLimits& l) { return &l.Mate; }, 1},
};

// What one "go" has seen and shown.
struct GoState {
    GoLimits Limits;
    ThinkPlan Plan{};
    rules::Side Side = rules::White;  // to move when the go came; the search moves on the board
    bool Pondering = false;           // "go ponder" before its ponderhit
    int CurrentMove = -1;             // the root move last announced by currmove
    std::int16_t Depth = 0;
    std::int16_t SelectiveDepth = 0;
    std::vector<std::string> Pv;  // the line as last shown, in UCI names
};

GoState Go;

// A whole number; one beyond the 32-bit range is the nearest end of it.
bool ReadNumber(const std::string& word, std::int32_t& value) {
    const char* end = word.data() + word.size();
    const auto [rest, error] = std::from_chars(word.data(), end, value);
    if (rest != end || word.empty()) {
        return false;
    }
    if (error == std::errc::result_out_of_range) {
        value = word[0] == '-' ? INT32_MIN : INT32_MAX;
        return true;
    }
    return error == std::errc();
}

// The moves of the best line, made and taken back to name promotions; stops at the first pair
// that is no legal move. The root list stays as it is: the first move is found in it.
std::vector<std::string> BestLineMoves() {
    std::vector<std::string> names;
    int made[ReportedLineLength];
    int count = 0;
    for (int k = 0; k < ReportedLineLength && engine::PrincipalVariation[0][k].From != 0; ++k) {
        const engine::MovePair pair = engine::PrincipalVariation[0][k];
        if (k > 0) {
            rules::GenerateMoves(1);
        }
        int found = -1;
        for (int i = rules::ListStart[rules::Ply]; i < rules::ListStart[rules::Ply + 1]; ++i) {
            if (rules::MoveStack[i].From == pair.From && rules::MoveStack[i].To == pair.To) {
                found = i;
                break;
            }
        }
        if (found < 0 || !rules::IsLegal(found)) {
            break;
        }
        rules::MakeMove(found);
        made[count++] = found;
        names.push_back(UciMoveName(rules::MoveStack[found]));
    }
    while (count > 0) {
        rules::UnmakeMove(made[--count]);
    }
    return names;
}

// One info line: the depths, the score as GUIs read it, the counts and the line.
void ReplyInfoLine(const std::string& score, const std::vector<std::string>& pv) {
    const std::int32_t t = platform::ElapsedTime(engine::ThinkStart, platform::ClockNow());
    std::string line = "info depth " + std::to_string(Go.Depth) + " seldepth " +
                       std::to_string(Go.SelectiveDepth) + " score " + score + " nodes " +
                       std::to_string(engine::NodeCount) + " nps " +
                       std::to_string(engine::NodesPerSecond(t)) + " time " +
                       std::to_string(t * 10);
    if (!pv.empty()) {
        line += " pv";
        for (const std::string& move : pv) {
            line += " " + move;
        }
    }
    Reply(line);
}

void ReplyInfo(std::int16_t score) {
    ReplyInfoLine(UciScore(score), Go.Pv);
}

// The depth a line reports: the iteration's, with the deepest ply it reached so far.
void ReportDepth(std::int16_t depth) {
    Go.Depth = depth;
    Go.SelectiveDepth = engine::SelectiveDepth;
}

// No legal move: the searched root's nodes, and the result as GUIs read it.
void ReplyNoMove() {
    const bool mated = rules::SideInCheck(rules::SideToMove);
    Go.Pv.clear();
    ReplyInfoLine(mated ? "mate 0" : "cp 0", Go.Pv);
}

// A root move became best. Ignored after an interrupt, since that search did not end, and
// while every move tried so far leaves the own king capturable.
void OnNewBest(std::int16_t depth, std::int16_t score) {
    if (engine::AbortFlag != 0 || score <= engine::KingLeftScore) {
        return;
    }
    ReportDepth(depth);
    Go.Pv = BestLineMoves();
    ReplyInfo(score);
}

// A root move's score beyond the window, before it is searched again: only a bound.
void OnWindowFailed(int i, std::int16_t depth, std::int16_t score, engine::ScoreBound bound) {
    if (engine::AbortFlag != 0 || score <= engine::KingLeftScore) {
        return;
    }
    ReportDepth(depth);
    const char* side = bound == engine::ScoreBound::Lower ? " lowerbound" : " upperbound";
    ReplyInfoLine(UciScore(score) + side, {UciMoveName(rules::MoveStack[i])});
}

// "go mate N" ends once an iteration has found a mate in N moves or fewer.
void OnIterationDone(std::int16_t depth, std::int16_t score) {
    if (score <= engine::KingLeftScore) {
        return;
    }
    ReportDepth(depth);
    ReplyInfo(score);
    if (Go.Limits.Mate != Unset && score > engine::MateBound &&
        (engine::MateValue + 1 - score) / 2 <= Go.Limits.Mate) {
        engine::RequestStop();
    }
}

// After a second of thinking, each root move as its search begins.
void OnRootSearchStarted(int i, std::int16_t, std::int16_t) {
    if (i == Go.CurrentMove ||
        platform::ElapsedTime(engine::ThinkStart, platform::ClockNow()) < CurrentMoveDelay) {
        return;
    }
    Go.CurrentMove = i;
    Reply("info depth " + std::to_string(engine::IterationDepth()) + " currmove " +
          UciMoveName(rules::MoveStack[i]) + " currmovenumber " + std::to_string(i + 1));
}

// The bestmove line for the move the think played, if it played one.
void ReplyBestMove(bool played) {
    if (!played) {
        if (engine::NodeCount > 0) {
            ReplyNoMove();
        }
        Reply("bestmove 0000");
        return;
    }
    const std::string best = UciMoveName(rules::GameRecord[rules::HistoryIndex]);
    if (Go.Pv.empty() || Go.Pv[0] != best) {
        Go.Pv = {best};
    }
    if (engine::NodeCount == 0) {
        Reply("info string book move");  // a searched think counts at least its root
    } else {
        ReplyInfo(engine::LastScore);
    }
    Reply(Go.Pv.size() > 1 ? "bestmove " + best + " ponder " + Go.Pv[1] : "bestmove " + best);
}

// The ponderhit: the limits count from here.
void EndPondering() {
    Go.Pondering = false;
    Go.Plan = PlanThink(Go.Limits, Go.Side, false);
    StartThinkPlan(Go.Plan, Go.Side);
    engine::ThinkStart = platform::ClockNow();
    if (engine::LevelMode == engine::LevelAverageTime) {
        engine::StartAverageTime();
    }
}

void OnPolled() {
    Listen();
    if (PonderHitSeen && Go.Pondering) {
        EndPondering();
    }
    const bool nodesUsed = Go.Limits.Nodes != Unset && engine::NodeCount >= Go.Limits.Nodes;
    // A search that waits for a stop that cannot come any more ends as if it had come.
    const bool unstoppable = Go.Plan.WaitForStop && InputEnded;
    if (StopSeen || nodesUsed || DeadlinePassed() || unstoppable) {
        engine::RequestStop();
    }
}

bool IsSearchMove(const rules::Move& move) {
    const std::vector<std::string>& moves = Go.Limits.SearchMoves;
    return std::find(moves.begin(), moves.end(), UciMoveName(move)) != moves.end();
}

// "searchmoves": the root list shortened to the moves named, if one of them is legal.
void KeepSearchMoves() {
    if (Go.Limits.SearchMoves.empty()) {
        return;
    }
    const int count = rules::ListStart[1];
    bool legal = false;
    for (int i = 0; i < count && !legal; ++i) {
        legal = IsSearchMove(rules::MoveStack[i]) && rules::IsLegal(i);
    }
    if (!legal) {
        Reply("info string searchmoves names no legal move: every move is searched");
        return;
    }
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (IsSearchMove(rules::MoveStack[i])) {
            rules::MoveStack[kept++] = rules::MoveStack[i];
        }
    }
    rules::ListStart[1] = static_cast<std::int16_t>(kept);
    rules::MoveCount = static_cast<std::int16_t>(kept);
}

// One think for the limits, then the bestmove and the lines that came meanwhile. The position
// stays that of the last position line: the move played is taken back with it.
void RunThink(const GoLimits& limits) {
    if (!PositionValid) {
        Reply("info string no position: the last position line was refused");
        Reply("bestmove 0000");
        return;
    }
    if (rules::GameTooLong) {
        ReplyError("the game record is full: no further move");
        Reply("bestmove 0000");
        return;
    }
    const ThinkSettings saved = SaveThinkSettings();
    Go = GoState{};
    Go.Limits = limits;
    Go.Side = rules::SideToMove;
    Go.Pondering = limits.Ponder;
    StartListening(true);
    Go.Plan = PlanThink(limits, Go.Side, Go.Pondering);
    StartThinkPlan(Go.Plan, Go.Side);
    screen::InfoOn = false;
    screen::BookEnabled = OwnBook && limits.SearchMoves.empty();
    ApplyStrength();
    engine::Observer = {OnNewBest, OnIterationDone, OnRootSearchStarted,
                        OnPolled,  KeepSearchMoves, OnWindowFailed};
    const std::int16_t before = rules::HistoryIndex;
    engine::NodeCount = 0;
    record::Think();
    engine::Observer = {};
    while (Go.Plan.WaitForStop && !StopSeen && ListenUntilStopped()) {
        if (PonderHitSeen && Go.Pondering) {
            EndPondering();
        }
    }
    ReplyBestMove(rules::HistoryIndex > before);
    RestoreThinkSettings(saved);
    RestorePosition();
    HandleWaitingLines();
}

bool IsUciMove(const std::string& word) {
    const auto square = [&word](std::size_t i) {
        return word[i] >= 'a' && word[i] <= 'h' && word[i + 1] >= '1' && word[i + 1] <= '8';
    };
    const bool promotion =
        word.size() == 5 && std::string("qrbn").find(word[4]) != std::string::npos;
    return (word.size() == 4 || promotion) && square(0) && square(2);
}

void ReplyIgnored(const std::string& what) {
    Reply("info string ignored in go: " + Printable(what));
}

// The limits of a go line in any order; a word it does not know is ignored with a note.
GoLimits ReadLimits(const std::vector<std::string>& words) {
    GoLimits limits;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        const auto number = std::find_if(std::begin(NumberWords), std::end(NumberWords),
                                         [&word](const NumberWord& n) { return word == n.Name; });
        std::int32_t value = 0;
        if (word == "infinite") {
            limits.Infinite = true;
        } else if (word == "ponder") {
            limits.Ponder = true;
        } else if (word == "searchmoves") {
            while (i + 1 < words.size() && IsUciMove(words[i + 1])) {
                limits.SearchMoves.push_back(words[++i]);
            }
        } else if (number == std::end(NumberWords)) {
            ReplyIgnored("'" + word + "'");
        } else if (i + 1 < words.size() && ReadNumber(words[i + 1], value)) {
            *number->Field(limits) = std::max(value, number->Least);
            ++i;
        } else {
            ReplyIgnored(word + " without a number: the smallest search");
            *number->Field(limits) = number->Least;
        }
    }
    return limits;
}

// Every go but "go perft": a search that always ends with a bestmove line.
void GoSearch(const std::vector<std::string>& words) {
    RunThink(ReadLimits(words));
}

// "stop" or "ponderhit" when no search runs (it may just have ended): nothing to do.
void NoSearchCommand(const std::vector<std::string>&) {}

void EvalCommand(const std::vector<std::string>& words) {
    if (words.size() > 1) {
        ReplyError("unexpected '" + words[1] + "' after eval");
        return;
    }
    Reply("Static evaluation: " + std::to_string(engine::StaticEvaluation()));
}

}  // namespace

std::string UciScore(std::int16_t score) {
    const int a = std::abs(static_cast<int>(score));
    if (a <= engine::MateBound) {
        return "cp " + std::to_string(score);
    }
    const int moves =
        std::max(1, score > 0 ? (engine::MateValue + 1 - a) / 2 : (engine::MateValue - a) / 2);
    return "mate " + std::to_string(score > 0 ? moves : -moves);
}

ThinkSettings SaveThinkSettings() {
    return {engine::LevelMode,   engine::SearchDepth, engine::MoveTime,       screen::InfoOn,
            screen::BookEnabled, engine::Strength,    engine::StrengthOnClock};
}

void RestoreThinkSettings(const ThinkSettings& settings) {
    engine::LevelMode = settings.LevelMode;
    engine::SearchDepth = settings.SearchDepth;
    engine::MoveTime = settings.MoveTime;
    screen::InfoOn = settings.InfoOn;
    screen::BookEnabled = settings.BookEnabled;
    engine::Strength = settings.Strength;
    engine::StrengthOnClock = settings.StrengthOnClock;
}

void ResetGo() {
    Go = GoState{};
}

void RegisterEngineCommands() {
    RegisterGoMode("", GoSearch);
    RegisterCommand("stop", NoSearchCommand);
    RegisterCommand("ponderhit", NoSearchCommand);
    RegisterCommand("setoption", SetOptionCommand);
    RegisterCommand("eval", EvalCommand);
    RegisterCommand("bench", BenchCommand);
    RegisterOptions();
}

}  // namespace uci
