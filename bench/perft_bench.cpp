// Perft speed: legal leaf nodes per second of one core, the counts checked on the way.
#include <benchmark/benchmark.h>

#include <string>

#include "rules/fen.h"
#include "rules/game_state.h"
#include "rules/make_move.h"
#include "rules/movegen.h"
#include "uci/perft.h"

namespace {

// Puts the shared game state on the position to be measured. An empty fen stops after NewGame, so
// the initial position needs no string of its own.
void SetPosition(const std::string& fen) {
    rules::NewGame();
    if (fen.empty()) {
        return;
    }
    rules::FenPosition position;
    rules::ParseFen(rules::SplitWords(fen), position);
    rules::SetFenPosition(position);
}

// Each iteration counts the whole tree again from the same position. nodes is overwritten and not
// summed, so it stays the leaf count of one iteration, which is what the check and the rate below
// both need.
void RunPerft(benchmark::State& state, const std::string& fen, int depth, std::int64_t expected) {
    SetPosition(fen);
    std::int64_t nodes = 0;
    for (auto _ : state) {
        nodes = uci::Perft(depth);
        benchmark::DoNotOptimize(nodes);
    }
    // Compared after the loop, so the check costs no measured time.
    if (nodes != expected) {
        state.SkipWithError("wrong node count");
    }
    // The invariant rate multiplies by the iterations itself: 4865609 leaves in 10 iterations
    // taking 2 seconds give about 24.3 million a second.
    state.counters["leaves/s"] = benchmark::Counter(static_cast<double>(nodes),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

void PerftInitialDepth5(benchmark::State& state) {
    RunPerft(state, "", 5, 4865609);
}

void PerftKiwipeteDepth4(benchmark::State& state) {
    RunPerft(state, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4,
             4085603);
}

// One full generation and a make and unmake of every move, as a search node does.
void GenerateMakeUnmakeKiwipete(benchmark::State& state) {
    SetPosition("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    for (auto _ : state) {
        rules::GenerateMoves(1);
        for (int i = rules::ListStart[0]; i < rules::ListStart[1]; ++i) {
            rules::MakeMove(i);
            // Taken back at once, so the next index is again played from the position the list was
            // generated for.
            rules::UnmakeMove(i);
        }
        benchmark::DoNotOptimize(rules::MoveStack[0]);
    }
    state.SetItemsProcessed(state.iterations() * (rules::ListStart[1] - rules::ListStart[0]));
}

}  // namespace

BENCHMARK(GenerateMakeUnmakeKiwipete);
BENCHMARK(PerftInitialDepth5)->Unit(benchmark::kMillisecond);
BENCHMARK(PerftKiwipeteDepth4)->Unit(benchmark::kMillisecond);
