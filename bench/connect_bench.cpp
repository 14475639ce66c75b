// Link queries on a 12x8 board, as the board and its stuck test ask them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "connect/link/link_process.h"

namespace {

using ly::LinkProcess;
using ly::Vector2Int;

constexpr int kWidth = 12, kHeight = 8, kPictures = 12;

struct Board {
    std::vector<Vector2Int> tiles;
    std::vector<std::pair<Vector2Int, Vector2Int>> equalPairs;  // in random order
};

// A dealt board with `removedPairs` pairs already taken off, and every pair of equal pictures left.
Board DealBoard(int removedPairs) {
    std::mt19937 random(7);
    std::vector<Vector2Int> squares;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) squares.push_back({x, y});
    std::shuffle(squares.begin(), squares.end(), random);
    squares.resize(squares.size() - 2 * removedPairs);

    Board board;
    board.tiles = squares;
    for (std::size_t i = 0; i < squares.size(); ++i)
        for (std::size_t j = i + 1; j < squares.size(); ++j)
            if ((i / 2) % kPictures == (j / 2) % kPictures) board.equalPairs.push_back({squares[i], squares[j]});
    std::shuffle(board.equalPairs.begin(), board.equalPairs.end(), random);
    return board;
}

// A fresh search per query, the way a tap on the board asks.
void BM_GetLink(benchmark::State& state) {
    const Board board = DealBoard(static_cast<int>(state.range(0)));
    std::vector<Vector2Int> nodeLinks;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [a, b] = board.equalPairs[next++ % board.equalPairs.size()];
        LinkProcess process(board.tiles);
        benchmark::DoNotOptimize(process.GetLink(a, b, 3, nodeLinks));
    }
}
BENCHMARK(BM_GetLink)->ArgName("removedPairs")->Arg(0)->Arg(24);

// One search reused for every query of an unchanged board, the way the stuck test asks.
void BM_GetLinkReused(benchmark::State& state) {
    const Board board = DealBoard(static_cast<int>(state.range(0)));
    LinkProcess process(board.tiles);
    std::vector<Vector2Int> nodeLinks;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [a, b] = board.equalPairs[next++ % board.equalPairs.size()];
        benchmark::DoNotOptimize(process.GetLink(a, b, 3, nodeLinks));
    }
}
BENCHMARK(BM_GetLinkReused)->ArgName("removedPairs")->Arg(0)->Arg(24);

// The yes/no answer only, which gives up past three segments.
void BM_HasLinkReused(benchmark::State& state) {
    const Board board = DealBoard(static_cast<int>(state.range(0)));
    LinkProcess process(board.tiles);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [a, b] = board.equalPairs[next++ % board.equalPairs.size()];
        benchmark::DoNotOptimize(process.HasLink(a, b, 3));
    }
}
BENCHMARK(BM_HasLinkReused)->ArgName("removedPairs")->Arg(0)->Arg(24);

}  // namespace

BENCHMARK_MAIN();
