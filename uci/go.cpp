#include "uci/go.h"

#include <algorithm>
#include <charconv>
#include <deque>

#include "engine/evaluate.h"
#include "engine/score.h"
#include "engine/search.h"
#include "engine/search_info.h"
#include "engine/think.h"
#include "engine/think_observer.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless/headless.h"
#include "record/think.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "rules/settings.h"
#include "uci/position.h"
#include "uci/uci_loop.h"

namespace uci {

namespace {

bool ReadConsoleLine(std::string& line) {
    if (!platform::ConsoleLineReady()) {
        return false;
    }
    if (!platform::ConsoleReadLine(line)) {
        line = "quit";  // the input has ended: nobody is left to wait for
    }
    return true;
}

}  // namespace

bool OwnBook = true;
bool (*ReadLineDuringSearch)(std::string& line) = ReadConsoleLine;

namespace {

// What one "go" has seen and shown.
struct GoState {
    bool Thinking = false;
    int CurrentMove = -1;  // the root move last announced by currmove
    bool StopSeen = false;
    std::int16_t Depth = 0;
    std::vector<std::string> Pv;      // the line as last shown, in UCI names
    std::deque<std::string> Pending;  // lines that wait for the end of the think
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
        if (found < 0) {
            break;
        }
        const rules::Side mover = rules::SideToMove;
        rules::MakeMove(found);
        const rules::Square king =
            mover == rules::White ? rules::WhiteKingSquare : rules::BlackKingSquare;
        if (rules::IsAttacked(king, static_cast<rules::Side>(-mover)) == 1) {
            rules::UnmakeMove(found);
            break;
        }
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
    const rules::Square king =
        rules::SideToMove == rules::White ? rules::WhiteKingSquare : rules::BlackKingSquare;
    const bool mated = rules::IsAttacked(king, static_cast<rules::Side>(-rules::SideToMove)) == 1;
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

void OnIterationDone(std::int16_t depth, std::int16_t score) {
    if (score <= engine::KingLeftScore) {
        return;
    }
    Go.Depth = depth;
    ReplyInfo(score);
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

void TakeLine(const std::string& line) {
    if (line == "stop" || line == "quit") {
        Go.StopSeen = true;
        QuitSeen = QuitSeen || line == "quit";
        if (Go.Thinking) {
            platform::QueueThinkKey(" ", 0);  // the space bar stops the search
        }
    } else if (line == "isready") {
        Reply("readyok");
    } else if (line != "ponderhit") {
        Go.Pending.push_back(line);
    }
}

void OnPolled() {
    std::string line;
    while (!Go.StopSeen && ReadLineDuringSearch(line)) {
        TakeLine(line);
    }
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

// One think with the level given, then the bestmove and the lines that came meanwhile.
void RunThink(std::uint8_t mode, std::int16_t depth, std::int32_t moveTime) {
    if (rules::GameTooLong) {
        ReplyError("the game record is full: no further move");
        Reply("bestmove 0000");
        return;
    }
    const std::uint8_t savedMode = rules::LevelMode;
    const std::int16_t savedDepth = rules::SearchDepth;
    const std::int32_t savedTime = rules::MoveTime;
    const bool savedInfo = rules::InfoOn;
    const bool savedBook = rules::BookEnabled;
    rules::LevelMode = mode;
    rules::SearchDepth = depth;
    rules::MoveTime = moveTime;
    rules::InfoOn = false;
    rules::BookEnabled = OwnBook;
    if (mode == rules::LevelAverageTime) {
        // The GUI keeps the clock: the engine's own total is kept on its average.
        std::int32_t& total =
            rules::SideToMove == rules::White ? rules::WhiteClockTotal : rules::BlackClockTotal;
        total = (rules::HistoryIndex / 2) * moveTime;
    }
    Go = GoState{};
    Go.Thinking = true;
    engine::Observer = {OnNewBest, OnIterationDone, OnRootSearchStarted, OnPolled};
    const std::int16_t before = rules::HistoryIndex;
    engine::NodeCount = 0;
    record::Think();
    engine::Observer = {};
    Go.Thinking = false;
    std::string line;
    while (mode == rules::LevelAnalysis && !Go.StopSeen) {
        if (ReadLineDuringSearch(line)) {
            TakeLine(line);
        } else if (ReadLineDuringSearch == ReadConsoleLine) {
            TakeLine(platform::ConsoleReadLine(line) ? line : "quit");
        } else {
            break;
        }
    }
    ReplyBestMove(rules::HistoryIndex > before);
    rules::LevelMode = savedMode;
    rules::SearchDepth = savedDepth;
    rules::MoveTime = savedTime;
    rules::InfoOn = savedInfo;
    rules::BookEnabled = savedBook;
    std::deque<std::string> pending;
    pending.swap(Go.Pending);
    for (const std::string& waiting : pending) {
        if (!QuitSeen) {
            HandleLine(waiting);
        }
    }
}

void GoDepth(const std::vector<std::string>& words) {
    std::int32_t depth = 0;
    if (words.size() != 3 || !ReadNumber(words[2], depth) || depth < 1) {
        ReplyError("go depth needs one number of at least 1");
        return;
    }
    RunThink(rules::LevelFixedDepth, static_cast<std::int16_t>(std::min(depth, 30)), 0);
}

void GoMoveTime(const std::vector<std::string>& words) {
    std::int32_t ms = 0;
    if (words.size() != 3 || !ReadNumber(words[2], ms) || ms < 1) {
        ReplyError("go movetime needs one number of milliseconds, at least 1");
        return;
    }
    RunThink(rules::LevelFixedTime, 30, std::max<std::int32_t>(1, ms / 10));
}

void GoInfinite(const std::vector<std::string>& words) {
    if (words.size() > 2) {
        ReplyError("unexpected '" + words[2] + "' after go infinite");
        return;
    }
    RunThink(rules::LevelAnalysis, 30, 0);
}

// "go wtime .. btime .. [winc .. binc ..] [movestogo ..]", in any order.
void GoClocks(const std::vector<std::string>& words) {
    std::int32_t values[5] = {-1, -1, 0, 0, 0};
    const char* names[5] = {"wtime", "btime", "winc", "binc", "movestogo"};
    for (std::size_t i = 1; i < words.size(); i += 2) {
        const auto name = std::find(names, names + 5, words[i]);
        std::int32_t value = 0;
        if (name == names + 5 || i + 1 >= words.size() || !ReadNumber(words[i + 1], value)) {
            ReplyError("go with clocks takes wtime, btime, winc, binc and movestogo numbers");
            return;
        }
        values[name - names] = value;
    }
    const int side = rules::SideToMove == rules::White ? 0 : 1;
    if (values[side] < 0) {
        ReplyError(std::string("go with clocks needs ") + names[side]);
        return;
    }
    RunThink(rules::LevelAverageTime, 30,
             AverageMoveTime(values[side], values[2 + side], values[4]));
}

void StopCommand(const std::vector<std::string>&) {}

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
    RegisterGoMode("depth", GoDepth);
    RegisterGoMode("movetime", GoMoveTime);
    RegisterGoMode("infinite", GoInfinite);
    for (const char* word : {"wtime", "btime", "winc", "binc", "movestogo"}) {
        RegisterGoMode(word, GoClocks);
    }
    RegisterCommand("stop", StopCommand);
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
