// Link queries on 12x8 boards of random equal pairs at several fill levels, side by side with a
// yardstick: a search that checks every candidate turning column and row with prefix counts of
// occupied squares. Compare each figure with the yardstick of the same fill level in the same run.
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
constexpr int kMaxSegments = 3;

using Pair = std::pair<Vector2Int, Vector2Int>;

// The yardstick. Squares are those of the tiles' box and the ring around it.
class PrefixCountLink {
public:
    explicit PrefixCountLink(const std::vector<Vector2Int>& tiles) {
        Vector2Int low = tiles.front(), high = tiles.front();
        for (Vector2Int p : tiles) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        _origin = low - Vector2Int{1, 1};
        _width = high.x - low.x + 3;
        _height = high.y - low.y + 3;
        _occupied.assign(static_cast<std::size_t>(_width) * _height, 0);
        for (Vector2Int p : tiles) _occupied[Index(p.x - _origin.x, p.y - _origin.y)] = 1;
        _rows.assign(static_cast<std::size_t>(_width + 1) * _height, 0);
        _columns.assign(static_cast<std::size_t>(_height + 1) * _width, 0);
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) {
                _rows[y * (_width + 1) + x + 1] = _rows[y * (_width + 1) + x] + _occupied[Index(x, y)];
                _columns[x * (_height + 1) + y + 1] =
                    _columns[x * (_height + 1) + y] + _occupied[Index(x, y)];
            }
    }

    // Not inlined, so that it is called as the search under test is, across a call.
    [[gnu::noinline]] bool HasLink(Vector2Int position1, Vector2Int position2) const {
        const int ax = position1.x - _origin.x, ay = position1.y - _origin.y;
        const int bx = position2.x - _origin.x, by = position2.y - _origin.y;
        if (ay == by && RowEmpty(ay, ax, bx)) return true;
        if (ax == bx && ColumnEmpty(ax, ay, by)) return true;
        if (!_occupied[Index(bx, ay)] && RowEmpty(ay, ax, bx) && ColumnEmpty(bx, ay, by)) return true;
        if (!_occupied[Index(ax, by)] && ColumnEmpty(ax, ay, by) && RowEmpty(by, ax, bx)) return true;
        for (int x = 0; x < _width; ++x)
            if (x != ax && x != bx && !_occupied[Index(x, ay)] && !_occupied[Index(x, by)] &&
                RowEmpty(ay, ax, x) && RowEmpty(by, bx, x) && ColumnEmpty(x, ay, by))
                return true;
        for (int y = 0; y < _height; ++y)
            if (y != ay && y != by && !_occupied[Index(ax, y)] && !_occupied[Index(bx, y)] &&
                ColumnEmpty(ax, ay, y) && ColumnEmpty(bx, by, y) && RowEmpty(y, ax, bx))
                return true;
        return false;
    }

private:
    int Index(int x, int y) const { return y * _width + x; }
    // No occupied square strictly between the two ends.
    bool RowEmpty(int y, int x1, int x2) const {
        const int low = std::min(x1, x2), high = std::max(x1, x2);
        return high - low < 2 || _rows[y * (_width + 1) + high] == _rows[y * (_width + 1) + low + 1];
    }
    bool ColumnEmpty(int x, int y1, int y2) const {
        const int low = std::min(y1, y2), high = std::max(y1, y2);
        return high - low < 2 || _columns[x * (_height + 1) + high] == _columns[x * (_height + 1) + low + 1];
    }

    Vector2Int _origin;
    int _width = 0, _height = 0;
    std::vector<char> _occupied;
    std::vector<int> _rows, _columns;
};

struct Board {
    std::vector<Vector2Int> tiles;
    std::vector<Pair> equalPairs;   // every pair of equal pictures, in random order
    std::vector<Pair> linkedPairs;  // those a link of up to three segments joins: the path drawn
};

// A dealt board with `removedPairs` pairs already taken off.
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
            if ((i / 2) % kPictures == (j / 2) % kPictures)
                board.equalPairs.push_back({squares[i], squares[j]});
    std::shuffle(board.equalPairs.begin(), board.equalPairs.end(), random);
    const PrefixCountLink yardstick(board.tiles);
    for (const Pair& pair : board.equalPairs)
        if (yardstick.HasLink(pair.first, pair.second)) board.linkedPairs.push_back(pair);
    return board;
}

// range(0): pairs removed (0, 12, 24, 36, 43: 96, 72, 48, 24, 10 tiles left); range(1): 0 asks about
// every equal pair, 1 only about the linked ones.
const std::vector<Pair>& Queries(const Board& board, const benchmark::State& state) {
    return state.range(1) ? board.linkedPairs : board.equalPairs;
}

// The query index, wrapping without a division that would weigh on the smaller figures.
std::size_t Next(std::size_t& next, std::size_t count) {
    const std::size_t current = next;
    if (++next == count) next = 0;
    return current;
}

void FillLevels(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"removedPairs", "linkedOnly"});
    for (int removed : {0, 12, 24, 36, 43})
        for (int linkedOnly : {0, 1}) bench->Args({removed, linkedOnly});
}

void BM_Yardstick(benchmark::State& state) {
    const Board board = DealBoard(static_cast<int>(state.range(0)));
    const PrefixCountLink link(board.tiles);
    const auto& queries = Queries(board, state);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [a, b] = queries[Next(next, queries.size())];
        benchmark::DoNotOptimize(link.HasLink(a, b));
    }
}
BENCHMARK(BM_Yardstick)->Apply(FillLevels);

// Built afresh for the query, as a tap asks.
void BM_YardstickFresh(benchmark::State& state) {
    const Board board = DealBoard(static_cast<int>(state.range(0)));
    const auto& queries = Queries(board, state);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [a, b] = queries[Next(next, queries.size())];
        const PrefixCountLink link(board.tiles);
        benchmark::DoNotOptimize(link.HasLink(a, b));
    }
}
BENCHMARK(BM_YardstickFresh)->Apply(FillLevels);

void BM_HasLinkReused(benchmark::State& state) {
    const Board board = DealBoard(static_cast<int>(state.range(0)));
    LinkProcess process(board.tiles);
    const auto& queries = Queries(board, state);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [a, b] = queries[Next(next, queries.size())];
        benchmark::DoNotOptimize(process.HasLink(a, b, kMaxSegments));
    }
}
BENCHMARK(BM_HasLinkReused)->Apply(FillLevels);

void BM_GetLinkReused(benchmark::State& state) {
    const Board board = DealBoard(static_cast<int>(state.range(0)));
    LinkProcess process(board.tiles);
    const auto& queries = Queries(board, state);
    std::vector<Vector2Int> nodeLinks;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [a, b] = queries[Next(next, queries.size())];
        benchmark::DoNotOptimize(process.GetLink(a, b, kMaxSegments, nodeLinks));
    }
}
BENCHMARK(BM_GetLinkReused)->Apply(FillLevels);

void BM_GetLinkFresh(benchmark::State& state) {
    const Board board = DealBoard(static_cast<int>(state.range(0)));
    const auto& queries = Queries(board, state);
    std::vector<Vector2Int> nodeLinks;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [a, b] = queries[Next(next, queries.size())];
        LinkProcess process(board.tiles);
        benchmark::DoNotOptimize(process.GetLink(a, b, kMaxSegments, nodeLinks));
    }
}
BENCHMARK(BM_GetLinkFresh)->Apply(FillLevels);

}  // namespace

BENCHMARK_MAIN();
