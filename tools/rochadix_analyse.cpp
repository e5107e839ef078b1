// rochadix-analyse: every position of the games of a PGN file searched by the strong search at
// full strength in worker processes; the games written again with their scores, marks and each
// side's average loss, and the evaluation graph as a PNG.
//   rochadix-analyse FILE.pgn [N] [--depth D | --movetime MS] [-j N] [-o OUT.pgn] [--graph OUT.png]
// Times run on the virtual clock of the headless backend (a hundredth for every poll of the
// search), so that the same positions give the same annotations on every run and machine.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "devices/sound.h"
#include "engine/analysis.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/surface.h"
#include "platform/text_catalog.h"
#include "platform/workers.h"
#include "record/game_analysis.h"
#include "record/game_load.h"
#include "record/pgn_read.h"
#include "record/pgn_write.h"
#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/san.h"
#include "screen/eval_graph.h"
#include "screen/info_panels.h"
#include "shell/startup.h"

namespace {

constexpr int MaxWorkers = 256;
constexpr int MaxDepth = 29;
constexpr std::int32_t MillisecondsPerHundredth = 10;
constexpr int MoveBits = 8;  // a move in an answer: From, To and Promotion a byte each
constexpr int MoveByte = 0xFF;
constexpr char Blanks[] = " \t\r\n";

inline constexpr char UsageText[] = N_(
    // TRANSLATORS: the program's name and the options (--depth, --movetime, -j, -o, --graph)
    // stay as they are; the words in capitals name what is given
    "usage: rochadix-analyse FILE.pgn [N] [--depth D | --movetime MS] [-j N]\n"
    "                        [-o OUT.pgn] [--graph OUT.png]\n");
// TRANSLATORS: %s is a file's name
inline constexpr char CannotWriteText[] = N_("cannot write %s");

struct Options {
    std::string Input;
    std::int32_t Number = 0;  // 0: every game
    std::int16_t Depth = 0;
    std::int32_t Time = engine::DefaultAnalysisTime;
    int Workers = 0;
    std::string Output;  // empty: standard output
    std::string Graph;
};

struct Game {
    std::string Text;  // as read, written back as it stands when it cannot be loaded
    record::PgnGame Read;
    bool Loaded = false;
    std::string StartFen;
    std::vector<rules::Move> Moves;
    std::int32_t FirstTask = 0;                   // the task of its position 0
    std::vector<platform::WorkerAnswer> Answers;  // by position
};

Options Chosen;
std::vector<Game> Games;
std::vector<std::int32_t> TaskGame;  // by task: the game's index
std::int32_t AnswersSeen = 0;

int Usage() {
    std::cerr << platform::Tr(UsageText);
    return 2;
}

// A message on standard error after the program's name; FORMAT is looked up.
template <typename... Values>
void Say(const char* format, Values... values) {
    std::cerr << "rochadix-analyse: " << platform::Format(platform::Tr(format), values...) << "\n";
}

bool ReadNumber(const std::string& text, std::int32_t least, std::int32_t most,
                std::int32_t& value) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || n < least || n > most) {
        return false;
    }
    value = static_cast<std::int32_t>(n);
    return true;
}

// One option with its value at args[i]; false for a word or value that is not understood.
bool ReadOption(const std::vector<std::string>& args, std::size_t& i) {
    const std::string& word = args[i];
    const bool valued = word == "--depth" || word == "--movetime" || word == "-j" || word == "-o" ||
                        word == "--graph";
    if (!valued) {
        if (Chosen.Input.empty() && !word.empty() && word[0] != '-') {
            Chosen.Input = word;
            return true;
        }
        return !Chosen.Input.empty() && Chosen.Number == 0 &&
               ReadNumber(word, 1, INT32_MAX, Chosen.Number);
    }
    if (++i >= args.size()) {
        return false;
    }
    const std::string& value = args[i];
    std::int32_t n = 0;
    if (word == "--depth" && ReadNumber(value, 1, MaxDepth, n)) {
        Chosen.Depth = static_cast<std::int16_t>(n);
    } else if (word == "--movetime" && ReadNumber(value, MillisecondsPerHundredth, INT32_MAX, n)) {
        Chosen.Time = n / MillisecondsPerHundredth;
    } else if (word == "-j" && ReadNumber(value, 1, MaxWorkers, n)) {
        Chosen.Workers = n;
    } else if (word == "-o" || word == "--graph") {
        (word == "-o" ? Chosen.Output : Chosen.Graph) = value;
    } else {
        return false;
    }
    return true;
}

bool ReadOptions(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!ReadOption(args, i)) {
            return false;
        }
    }
    return !Chosen.Input.empty();
}

// A game as the loader plays it; its start and moves kept for the workers.
void LoadGame(Game& game) {
    game.Loaded = record::LoadGameText(game.Text, 1, Chosen.Input, false) == 1 &&
                  game.Read.Moves.size() == static_cast<std::size_t>(rules::HistoryIndex);
    if (!game.Loaded) {
        return;
    }
    game.StartFen = rules::StartFen;
    game.Moves.assign(rules::GameRecord + 1, rules::GameRecord + 1 + rules::HistoryIndex);
}

int ReadGames(const std::string& text) {
    record::PgnText pgn;
    record::OpenPgnText(pgn, text);
    std::int32_t number = 0;
    for (std::int64_t start = record::PgnPosition(pgn);; start = record::PgnPosition(pgn)) {
        Game game;
        if (record::ReadPgnGame(pgn, game.Read) == 0) {
            break;
        }
        ++number;
        if (Chosen.Number != 0 && number != Chosen.Number) {
            continue;
        }
        const std::int64_t end = record::PgnPosition(pgn);
        game.Text =
            text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
        Games.push_back(game);
    }
    return Games.empty() ? 0 : 1;
}

platform::WorkerAnswer AnalyseTask(std::int32_t task) {
    const Game& game = Games[static_cast<std::size_t>(TaskGame[static_cast<std::size_t>(task)])];
    const int ply = task - game.FirstTask;
    rules::StartFen = game.StartFen;
    rules::SetUpStartPosition();
    for (int k = 0; k < ply; ++k) {
        rules::MakeLegalMove(game.Moves[static_cast<std::size_t>(k)]);
    }
    const engine::Verdict verdict = engine::AnalysePosition(Chosen.Depth, Chosen.Time);
    const std::int32_t best =
        verdict.Best.From | verdict.Best.To << MoveBits | verdict.Best.Promotion << 2 * MoveBits;
    const std::int32_t white = rules::SideToMove == rules::White ? verdict.Score : -verdict.Score;
    return {task, white, best};
}

void TakeAnswer(const platform::WorkerAnswer& answer) {
    if (answer.Task < 0 || static_cast<std::size_t>(answer.Task) >= TaskGame.size()) {
        return;
    }
    Game& game = Games[static_cast<std::size_t>(TaskGame[static_cast<std::size_t>(answer.Task)])];
    game.Answers[static_cast<std::size_t>(answer.Task - game.FirstTask)] = answer;
    ++AnswersSeen;
    const std::string count = platform::Format(
        // TRANSLATORS: positions searched so far and of all; rewritten in place as they come
        platform::Tr("%d/%zu positions"), AnswersSeen, TaskGame.size());
    std::fprintf(stderr, "\rrochadix-analyse: %s", count.c_str());
}

std::vector<std::int32_t> MakeTasks() {
    std::vector<std::int32_t> tasks;
    for (std::size_t g = 0; g < Games.size(); ++g) {
        Game& game = Games[g];
        LoadGame(game);
        if (!game.Loaded) {
            continue;
        }
        game.FirstTask = static_cast<std::int32_t>(TaskGame.size());
        game.Answers.assign(game.Moves.size() + 1, platform::WorkerAnswer{-1, 0, 0});
        for (std::size_t k = 0; k <= game.Moves.size(); ++k) {
            tasks.push_back(static_cast<std::int32_t>(TaskGame.size()));
            TaskGame.push_back(static_cast<std::int32_t>(g));
        }
    }
    return tasks;
}

// The answers as the game's notes, with the game on the board again.
void TakeNotes(Game& game) {
    record::LoadGameText(game.Text, 1, Chosen.Input, false);
    for (std::size_t k = 0; k < game.Answers.size(); ++k) {
        const platform::WorkerAnswer& a = game.Answers[k];
        record::PositionNote& note = record::PositionNotes[k];
        note.Analysed = a.Task >= 0;
        note.Score = static_cast<std::int16_t>(a.Value);
        note.Best.From = static_cast<std::int16_t>(a.Detail & MoveByte);
        note.Best.To = static_cast<std::int16_t>(a.Detail >> MoveBits & MoveByte);
        note.Best.Promotion = static_cast<std::int16_t>(a.Detail >> 2 * MoveBits & MoveByte);
    }
}

std::string AnnotatedGame(Game& game) {
    if (!game.Loaded) {
        const std::size_t first = game.Text.find_first_not_of(Blanks);
        const std::size_t last = game.Text.find_last_not_of(Blanks);
        return first == std::string::npos ? "" : game.Text.substr(first, last + 1 - first) + "\n\n";
    }
    TakeNotes(game);
    std::string text;
    for (const auto& [name, value] : game.Read.Tags) {
        text += record::PgnTag(name, value);
    }
    const std::string tagged = record::TagValue(game.Read, "Result");
    const std::string result = tagged.empty() ? record::GameResult() : tagged;
    return text + "\n" + record::GameMoves(result) + "\n";
}

std::string GraphPath(std::size_t g) {
    if (Games.size() == 1) {
        return Chosen.Graph;
    }
    const std::size_t dot = Chosen.Graph.rfind('.');
    const std::size_t at = dot == std::string::npos ? Chosen.Graph.size() : dot;
    return Chosen.Graph.substr(0, at) + "-" + std::to_string(g + 1) + Chosen.Graph.substr(at);
}

// The graph of the game whose notes are taken, over the whole surface.
int WriteGraph(const Game& game, const std::string& path) {
    std::vector<screen::GraphPoint> points;
    for (std::size_t k = 0; k < game.Answers.size(); ++k) {
        std::int16_t score = 0;
        const bool known = record::CappedScore(static_cast<int>(k), score);
        points.push_back({score, known});
    }
    screen::DrawEvalGraph({0, 0, platform::ScreenWidth - 1, platform::ScreenHeight - 1}, points,
                          -1);
    return platform::SavePng(path);
}

int WriteAll() {
    std::string out;
    int failed = 0;
    for (std::size_t g = 0; g < Games.size(); ++g) {
        out += AnnotatedGame(Games[g]);
        if (!Games[g].Loaded) {
            // TRANSLATORS: %zu is the game's number in the file, counted from 1
            Say(N_("game %zu not analysed"), g + 1);
            failed = 1;
        } else if (!Chosen.Graph.empty() && WriteGraph(Games[g], GraphPath(g)) == 0) {
            Say(CannotWriteText, GraphPath(g).c_str());
            failed = 1;
        }
    }
    if (Chosen.Output.empty()) {
        const bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
        return written && std::fflush(stdout) == 0 ? failed : 1;
    }
    if (platform::ReplaceFile(Chosen.Output, out) == 0) {
        Say(CannotWriteText, Chosen.Output.c_str());
        return 1;
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    platform::ChooseStartLanguage();
    platform::UseHeadless();
    platform::HeadlessReset();
    platform::ScreenShown = false;
    shell::ResetProgram();
    devices::SoundOn = false;
    screen::InfoOn = false;
    if (!ReadOptions(std::vector<std::string>(argv + 1, argv + argc))) {
        return Usage();
    }
    std::string text;
    if (platform::ReadWholeFile(Chosen.Input, text) == 0) {
        // TRANSLATORS: %s is a file's name
        Say(N_("cannot read %s"), Chosen.Input.c_str());
        return 1;
    }
    if (ReadGames(text) == 0) {
        // TRANSLATORS: %s is a file's name
        Say(N_("no game in %s"), Chosen.Input.c_str());
        return 1;
    }
    const std::vector<std::int32_t> tasks = MakeTasks();
    const int workers = Chosen.Workers > 0 ? Chosen.Workers : platform::ProcessorCount();
    const int complete =
        tasks.empty() ? 1 : platform::RunWorkers(workers, tasks, AnalyseTask, TakeAnswer);
    std::fprintf(stderr, "\n");
    const int written = WriteAll();
    if (complete == 0) {
        Say(N_("not every position was analysed"));
        return 1;
    }
    return written;
}
