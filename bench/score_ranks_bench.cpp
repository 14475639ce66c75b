// The rank of one player in a table of a million: the order-statistic tree against the yardstick
// of counting the better scores, which is what a rank query over rows does.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "server/ranks/rank_index.h"

namespace {

using linkyard::scores::RankIndex;

struct Table {
    RankIndex index;
    std::vector<int64_t> scores;  // by player id
    explicit Table(int64_t players) {
        std::mt19937_64 random(11);
        std::exponential_distribution<double> hearts(1.0 / 400.0);
        for (int64_t id = 0; id < players; ++id) {
            scores.push_back(static_cast<int64_t>(hearts(random)));
            index.Set(id, scores.back());
        }
    }
};

const Table& Shared(int64_t players) {
    static Table table(players);
    return table;
}

void RankFromTree(benchmark::State& state) {
    const Table& table = Shared(state.range(0));
    std::mt19937_64 random(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(table.index.RankOf(static_cast<int64_t>(random() % table.scores.size())));
}

void RankByCountingYardstick(benchmark::State& state) {
    const Table& table = Shared(state.range(0));
    std::mt19937_64 random(3);
    for (auto _ : state) {
        const auto id = static_cast<int64_t>(random() % table.scores.size());
        const int64_t score = table.scores[id];
        int64_t better = 0;
        for (size_t other = 0; other < table.scores.size(); ++other)
            better += table.scores[other] > score ||
                      (table.scores[other] == score && static_cast<int64_t>(other) < id);
        benchmark::DoNotOptimize(better + 1);
    }
}

void ScoreChange(benchmark::State& state) {
    Table table(state.range(0));
    std::mt19937_64 random(5);
    for (auto _ : state)
        table.index.Set(static_cast<int64_t>(random() % table.scores.size()),
                        static_cast<int64_t>(random() % 5000));
}

}  // namespace

BENCHMARK(RankFromTree)->Arg(1'000'000);
BENCHMARK(RankByCountingYardstick)->Arg(1'000'000);
BENCHMARK(ScoreChange)->Arg(1'000'000);
BENCHMARK_MAIN();
