// A table of a million players: the rank index (a counted B+-tree) against a node-per-player
// red-black tree with a hash map of scores, the index the server used before, and against the
// yardstick of counting the better scores, which is what a rank query over rows does.
#include <benchmark/benchmark.h>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <functional>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/ranks/rank_index.h"

namespace {

using linkyard::scores::RankedEntry;
using linkyard::scores::RankIndex;

// The former index, kept here as the figure to beat.
class NodeTreeIndex {
public:
    void Set(int64_t playerId, int64_t score) {
        auto [it, inserted] = _scores.try_emplace(playerId, score);
        if (!inserted) {
            if (it->second == score) return;
            _tree.erase(Key{-it->second, playerId});
            it->second = score;
        }
        _tree.insert(Key{-score, playerId});
    }
    int64_t RankOf(int64_t playerId) const {
        auto it = _scores.find(playerId);
        return it == _scores.end() ? 0
                                   : static_cast<int64_t>(_tree.order_of_key(Key{-it->second, playerId})) + 1;
    }
    int64_t Size() const { return static_cast<int64_t>(_scores.size()); }
    template <class Visit>
    void ForEachInRange(int64_t first, int64_t count, Visit&& visit) const {
        auto it = _tree.find_by_order(static_cast<size_t>(first - 1));
        for (int64_t rank = first; it != _tree.end() && rank < first + count; ++it, ++rank)
            visit(RankedEntry{it->second, -it->first, rank});
    }

private:
    using Key = std::pair<int64_t, int64_t>;
    __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                     __gnu_pbds::tree_order_statistics_node_update>
        _tree;
    std::unordered_map<int64_t, int64_t> _scores;
};

constexpr int64_t kPlayers = 1'000'000;

template <class Index>
struct Table {
    Index index;
    std::vector<int64_t> scores;  // by player id
    Table() {
        std::mt19937_64 random(11);
        std::exponential_distribution<double> hearts(1.0 / 400.0);
        for (int64_t id = 0; id < kPlayers; ++id) {
            scores.push_back(static_cast<int64_t>(hearts(random)));
            index.Set(id, scores.back());
        }
    }
};

template <class Index>
Table<Index>& Shared() {
    static Table<Index> table;
    return table;
}

template <class Index>
void Rank(benchmark::State& state) {
    const auto& table = Shared<Index>();
    std::mt19937_64 random(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(table.index.RankOf(static_cast<int64_t>(random() % kPlayers)));
}

// What "around the player" asks of the index: the player's rank, then the ten rows about it.
template <class Index>
void AroundTen(benchmark::State& state) {
    const auto& table = Shared<Index>();
    std::mt19937_64 random(3);
    for (auto _ : state) {
        const int64_t rank = table.index.RankOf(static_cast<int64_t>(random() % kPlayers));
        const int64_t first = std::max<int64_t>(1, std::min(rank - 4, table.index.Size() - 9));
        int64_t sum = 0;
        table.index.ForEachInRange(first, 10, [&](const RankedEntry& entry) { sum += entry.playerId; });
        benchmark::DoNotOptimize(sum);
    }
}

// A posted score: out of the table at the old score, back in at the new one.
template <class Index>
void ScoreChange(benchmark::State& state) {
    auto& table = Shared<Index>();
    std::mt19937_64 random(5);
    for (auto _ : state)
        table.index.Set(static_cast<int64_t>(random() % kPlayers), static_cast<int64_t>(random() % 5000));
}

void RankByCountingYardstick(benchmark::State& state) {
    const auto& table = Shared<RankIndex>();
    std::mt19937_64 random(3);
    for (auto _ : state) {
        const auto id = static_cast<int64_t>(random() % kPlayers);
        const int64_t score = table.scores[id];
        int64_t better = 0;
        for (size_t other = 0; other < table.scores.size(); ++other)
            better += table.scores[other] > score ||
                      (table.scores[other] == score && static_cast<int64_t>(other) < id);
        benchmark::DoNotOptimize(better + 1);
    }
}

}  // namespace

BENCHMARK(RankByCountingYardstick);
BENCHMARK(Rank<RankIndex>);
BENCHMARK(Rank<NodeTreeIndex>);
BENCHMARK(AroundTen<RankIndex>);
BENCHMARK(AroundTen<NodeTreeIndex>);
BENCHMARK(ScoreChange<RankIndex>);
BENCHMARK(ScoreChange<NodeTreeIndex>);
BENCHMARK_MAIN();
