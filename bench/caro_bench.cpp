// The five-in-a-row computer's move on a 15x15 board at every difficulty, in the opening, the middle
// game and on a crowded board. The yardstick is one whole-board scoring (both players' cell scores)
// of the same position: a move costs a few thousand of them at most.
#include <benchmark/benchmark.h>

#include "minigames/fiveinarow/caro_calculator.h"
#include "minigames/fiveinarow/caro_scoring.h"
#include "minigames/fiveinarow/tools/caro_self_play.h"

namespace {

using namespace ly::caro;

constexpr int kSize = 15;

// Stones on the board for each phase: the computer answers after an odd count.
constexpr int kPhaseStones[] = {3, 41, 121};

const CellMap& Position(int phase) {
    static const CellMap positions[] = {GrowPosition(kSize, kPhaseStones[0], 1),
                                        GrowPosition(kSize, kPhaseStones[1], 1),
                                        GrowPosition(kSize, kPhaseStones[2], 1)};
    return positions[phase];
}

void BM_WholeBoardScoring(benchmark::State& state) {
    IntBoard board = ToIntBoard(Position(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(EvalBoard(board));
}

void BM_ComputerMove(benchmark::State& state) {
    const CellMap& position = Position(static_cast<int>(state.range(1)));
    auto difficult = static_cast<Difficult>(state.range(0));
    std::uint32_t seed = 1;
    for (auto _ : state) {
        CaroCalculator calculator(position, difficult, seed++);
        benchmark::DoNotOptimize(calculator.GetNextMove(CellType::X));
    }
}

void Phases(benchmark::internal::Benchmark* b) { b->ArgNames({"phase"})->DenseRange(0, 2); }

void LevelsAndPhases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"difficult", "phase"});
    for (int level : {1, 2, 3, 55})
        for (int phase = 0; phase < 3; ++phase) b->Args({level, phase});
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_WholeBoardScoring)->Apply(Phases);
BENCHMARK(BM_ComputerMove)->Apply(LevelsAndPhases);
BENCHMARK_MAIN();
