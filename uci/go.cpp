#include "uci/go.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <iterator>

#include "engine/evaluate.h"
#include "engine/level.h"
#include "engine/poll.h"
#include "engine/score.h"
#include "engine/search.h"
#include "engine/search_info.h"
#include "engine/think.h"
#include "engine/think_observer.h"
#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "record/think.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "uci/listen.h"
#include "uci/position.h"
#include "uci/uci_loop.h"

namespace uci {

bool OwnBook = true;

namespace {

inline constexpr std::int32_t Unset = INT32_MIN;

// What one "go" line asks for; Unset where it says nothing. Times are in milliseconds; a
// number below the least is the least, the smallest search.
struct GoLimits {
    std::int32_t WhiteTime = Unset;
    std::int32_t BlackTime = Unset;
    std::int32_t WhiteIncrement = 0;
    std::int32_t BlackIncrement = 0;
    std::int32_t MovesToGo = 0;
    std::int32_t Depth = Unset;
    std::int32_t MoveTime = Unset;
    std::int32_t Nodes = Unset;
    std::int32_t Mate = Unset;
    bool Infinite = false;
    bool Ponder = false;
    std::vector<std::string> SearchMoves;
};

struct NumberWord {
    const char* Name;
    std::int32_t GoLimits::*Field;
};

constexpr NumberWord NumberWords[] = {
    {"wtime", &GoLimits::WhiteTime},     {"btime", &GoLimits::BlackTime},
    {"winc", &GoLimits::WhiteIncrement}, {"binc", &GoLimits::BlackIncrement},
    {"movestogo", &GoLimits::MovesToGo}, {"depth", &GoLimits::Depth},
    {"movetime", &GoLimits::MoveTime},   {"nodes", &GoLimits::Nodes},
    {"mate", &GoLimits::Mate},
};

// What one "go" has seen and shown.
struct GoState {
    GoLimits Limits;
    bool Pondering = false;      // "go ponder" before its ponderhit
    bool WaitForStop = false;    // the bestmove waits for "stop" (or for the ponderhit)
    bool StopQueued = false;     // the space bar is on its way to the search
    std::int64_t Deadline = -1;  // platform::Milliseconds() at which the think stops
    int CurrentMove = -1;        // the root move last announced by currmove
    std::int16_t Depth = 0;
    std::vector<std::string> Pv;  // the line as last shown, in UCI names
};

GoState Go;

bool ReadNumber(const std::string& word, std::int32_t& value) {
    const char* end = word.data() + word.size();
    const auto [rest, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && rest == end;
}

// The moves of the best line, made and taken back to name promotions; stops at the first pair
// that is no legal move. The root list stays as it is: the first move is found in it.
std::vector<std::string> BestLineMoves() {
    std::vector<std::string> names;
    int made[rules::MaxPly];
    int count = 0;
    for (int k = 0; k < 14 && engine::PrincipalVariation[0][k].From != 0; ++k) {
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

void ReplyInfoScore(const std::string& score) {
    const std::int32_t t = platform::ElapsedTime(engine::ThinkStart, platform::ClockNow());
    std::string line = "info depth " + std::to_string(Go.Depth) + " score " + score + " nodes " +
                       std::to_string(engine::NodeCount) + " nps " +
                       std::to_string(engine::NodesPerSecond(t)) + " time " +
                       std::to_string(t * 10);
    if (!Go.Pv.empty()) {
        line += " pv";
        for (const std::string& move : Go.Pv) {
            line += " " + move;
        }
    }
    Reply(line);
}

void ReplyInfo(std::int16_t score) {
    ReplyInfoScore(UciScore(score));
}

// No legal move: the searched root's nodes, and the result as GUIs read it.
void ReplyNoMove() {
    const bool mated = rules::SideInCheck(rules::SideToMove);
    Go.Pv.clear();
    ReplyInfoScore(mated ? "mate 0" : "cp 0");
}

// A root move became best. Ignored after an interrupt, since that search did not end, and
// while every move tried so far leaves the own king capturable.
void OnNewBest(std::int16_t depth, std::int16_t score) {
    if (engine::AbortFlag != 0 || score <= engine::KingLeftScore) {
        return;
    }
    Go.Depth = depth;
    Go.Pv = BestLineMoves();
    ReplyInfo(score);
}

// The space bar for the search, once.
void RequestStop() {
    if (!Go.StopQueued) {
        platform::QueueThinkKey(" ", 0);
        Go.StopQueued = true;
    }
}

// "go mate N" ends once an iteration has found a mate in N moves or fewer.
void OnIterationDone(std::int16_t depth, std::int16_t score) {
    if (score <= engine::KingLeftScore) {
        return;
    }
    Go.Depth = depth;
    ReplyInfo(score);
    if (Go.Limits.Mate != Unset && score > engine::MateBound &&
        (engine::MateValue + 1 - score) / 2 <= Go.Limits.Mate) {
        RequestStop();
    }
}

// After a second of thinking, each root move as its search begins.
void OnRootSearchStarted(int i, std::int16_t, std::int16_t) {
    if (i == Go.CurrentMove ||
        platform::ElapsedTime(engine::ThinkStart, platform::ClockNow()) < 100) {
        return;
    }
    Go.CurrentMove = i;
    Reply("info depth " + std::to_string(engine::DepthLimit - 3) + " currmove " +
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

// The level for the limits; after a ponderhit its time counts from there.
void SetLevel(const GoLimits& l) {
    engine::SearchDepth = static_cast<std::int16_t>(l.Depth != Unset  ? std::clamp(l.Depth, 1, 30)
                                                    : l.Mate != Unset ? 2 * std::min(l.Mate, 15)
                                                                      : 30);
    const bool white = rules::SideToMove == rules::White;
    const std::int32_t ownTime = white ? l.WhiteTime : l.BlackTime;
    const std::int32_t time = ownTime != Unset ? ownTime : std::max(l.WhiteTime, l.BlackTime);
    Go.Deadline = -1;
    Go.WaitForStop = Go.Pondering || l.Infinite ||
                     (l.Depth == Unset && l.MoveTime == Unset && time == Unset &&
                      l.Nodes == Unset && l.Mate == Unset);
    if (Go.WaitForStop) {
        // Not the analysis level: that one ends when no key can come, and the keys of
        // rochadix-uci come from standard input.
        engine::LevelMode = engine::LevelFixedDepth;
    } else if (l.MoveTime != Unset) {
        // The poll's deadline in milliseconds decides; the level's own limit comes later.
        engine::LevelMode = engine::LevelFixedTime;
        engine::MoveTime = l.MoveTime / 10 + 2;
        Go.Deadline = platform::Milliseconds() + l.MoveTime;
    } else if (time != Unset) {
        engine::LevelMode = engine::LevelAverageTime;
        engine::MoveTime =
            AverageMoveTime(time, white ? l.WhiteIncrement : l.BlackIncrement, l.MovesToGo);
        // The GUI keeps the clock: the engine's own total is kept on its average.
        std::int32_t& total = white ? rules::WhiteClockTotal : rules::BlackClockTotal;
        total = (rules::HistoryIndex / 2) * engine::MoveTime;
    } else {
        engine::LevelMode = engine::LevelFixedDepth;
    }
}

void EndPondering() {
    Go.Pondering = false;
    SetLevel(Go.Limits);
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
    const bool timeUsed = Go.Deadline >= 0 && platform::Milliseconds() >= Go.Deadline;
    if (StopSeen || nodesUsed || timeUsed) {
        RequestStop();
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

// One think for the limits, then the bestmove and the lines that came meanwhile.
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
    Go.Pondering = limits.Ponder;
    SetLevel(limits);
    screen::InfoOn = false;
    screen::BookEnabled = OwnBook && limits.SearchMoves.empty();
    StartListening(true);
    engine::Observer = {OnNewBest, OnIterationDone, OnRootSearchStarted, OnPolled, KeepSearchMoves};
    const std::int16_t before = rules::HistoryIndex;
    engine::NodeCount = 0;
    record::Think();
    engine::Observer = {};
    while (Go.WaitForStop && !StopSeen && ListenUntilStopped()) {
        if (PonderHitSeen && Go.Pondering) {
            EndPondering();
        }
    }
    ReplyBestMove(rules::HistoryIndex > before);
    RestoreThinkSettings(saved);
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
            limits.*(number->Field) = std::max(value, word == "mate" ? 1 : 0);
            ++i;
        } else {
            ReplyIgnored(word + " without a number: the smallest search");
            limits.*(number->Field) = word == "mate" ? 1 : 0;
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

void SetOptionCommand(const std::vector<std::string>& words) {
    if (words.size() != 5 || words[1] != "name" || words[3] != "value") {
        ReplyError("setoption name <name> value <value>");
        return;
    }
    if (words[2] != "OwnBook") {
        ReplyError("unknown option '" + words[2] + "'");
        return;
    }
    if (words[4] != "true" && words[4] != "false") {
        ReplyError("OwnBook takes true or false");
        return;
    }
    OwnBook = words[4] == "true";
}

void EvalCommand(const std::vector<std::string>& words) {
    if (words.size() > 1) {
        ReplyError("unexpected '" + words[1] + "' after eval");
        return;
    }
    rules::CollapseRoot();
    engine::HistoryBackupEntry[0] = 0;
    const std::int16_t v =
        engine::Evaluate(-engine::ScoreLimit, engine::ScoreLimit, rules::SideToMove);
    engine::RestoreHistoryEntry(0);
    Reply("Static evaluation: " + std::to_string(v));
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
    return {engine::LevelMode, engine::SearchDepth, engine::MoveTime, screen::InfoOn,
            screen::BookEnabled};
}

void RestoreThinkSettings(const ThinkSettings& settings) {
    engine::LevelMode = settings.LevelMode;
    engine::SearchDepth = settings.SearchDepth;
    engine::MoveTime = settings.MoveTime;
    screen::InfoOn = settings.InfoOn;
    screen::BookEnabled = settings.BookEnabled;
}

std::int32_t AverageMoveTime(std::int32_t remaining, std::int32_t increment,
                             std::int32_t movesToGo) {
    remaining = std::max<std::int32_t>(remaining, 0);
    const std::int32_t moves = movesToGo > 0 ? std::min<std::int32_t>(movesToGo, 40) : 30;
    std::int32_t ms = remaining / moves + std::max<std::int32_t>(increment, 0) / 4 * 3;
    // A think may take twice the average: that must leave half of the clock.
    ms = std::min(ms, std::max<std::int32_t>(10, (remaining - 50) / 4));
    return std::max<std::int32_t>(1, ms / 10);
}

void RegisterEngineCommands() {
    RegisterGoMode("", GoSearch);
    RegisterCommand("stop", NoSearchCommand);
    RegisterCommand("ponderhit", NoSearchCommand);
    RegisterCommand("setoption", SetOptionCommand);
    RegisterCommand("eval", EvalCommand);
    RegisterCommand("bench", BenchCommand);
    static bool optionsListed = false;
    if (!optionsListed) {
        RegisterOptionLine("option name OwnBook type check default true");
        optionsListed = true;
    }
}

}  // namespace uci
