// Search speed: nodes per second of one core at fixed depth, with the information display off
// and on, so the cost of the poll's drawing shows as the difference of the two.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/level.h"
#include "engine/search.h"
#include "engine/think.h"
#include "platform/headless/headless.h"
#include "record/think.h"
#include "rules/game_state.h"
#include "screen/info_panels.h"
#include "screen/menu.h"
#include "shell/startup.h"
#include "uci/uci_loop.h"

namespace {

// A middle game reached from the start (the evaluation reads the history).
const char* const MiddleGame =
    "position startpos moves e2e4 c7c5 c2c4 b8c6 d2d3 g8f6 b1c3 b7b6 g1f3 e7e5 f1e2 f8e7 c3d5 "
    "d7d6 d5e7 d8e7 e1g1 e8g8 d1d2 f6g4 f1e1 a7a6 d2g5 e7g5 c1g5 h7h6 g5h4 h6h5";

void Search(benchmark::State& state) {
    platform::UseHeadless();
    platform::HeadlessReset();
    uci::RegisterCommands();
    shell::SetSettingDefaults();
    screen::RedrawScreen();
    std::int64_t nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        uci::HandleLine(MiddleGame);
        engine::ClearSearchTables();
        engine::LevelMode = engine::LevelFixedDepth;
        engine::SearchDepth = 6;
        screen::BookEnabled = false;
        screen::InfoOn = state.range(0) != 0;
        state.ResumeTiming();
        record::Think();
        nodes += engine::NodeCount;
    }
    state.counters["nps"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

BENCHMARK(Search)->ArgName("info")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
