// Book lookup: one line search through the tournament book, record by record from the first,
// for a game inside the book and for one that no line begins with (the whole file is read).
#include <benchmark/benchmark.h>

#include <string>

#include "book/book.h"
#include "platform/headless/headless.h"
#include "rules/game_state.h"
#include "shell/startup.h"

namespace {

void FindLine(benchmark::State& state, const std::string& game) {
    platform::UseHeadless();
    shell::SetSettingDefaults();
    rules::NewGame();
    book::BookFileName = "tunier.fbk";
    if (!book::OpenBook()) {
        state.SkipWithError("tunier.fbk not found: run from the build directory");
        return;
    }
    rules::GameMoveText = game;
    rules::HistoryIndex = static_cast<std::int16_t>(game.size() / 4);
    rules::RootSide = rules::HistoryIndex % 2 == 0 ? rules::White : rules::Black;
    for (auto _ : state) {
        book::FindBookLine();
        benchmark::DoNotOptimize(book::CurrentBookLine);
    }
    state.counters["records"] = book::RecordCount;
    book::ResetBook();
    rules::NewGame();
}

void BM_FindBookLineInBook(benchmark::State& state) {
    FindLine(state, "E2E4E7E5G1F3");
}

void BM_FindBookLineOutOfBook(benchmark::State& state) {
    FindLine(state, "H2H4");
}

BENCHMARK(BM_FindBookLineInBook);
BENCHMARK(BM_FindBookLineOutOfBook);

}  // namespace
