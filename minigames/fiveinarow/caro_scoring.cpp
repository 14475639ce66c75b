#include "minigames/fiveinarow/caro_scoring.h"

#include <vector>

#include "platform/engine.h"

namespace ly::caro {

namespace {

constexpr int kWindow = 5;

// Visits every five-cell window that holds stones of one colour only: columns, rows, rising
// diagonals, falling diagonals. A window is its first cell's index, the index step to the next cell,
// the colour and its stone count. Within one line the windows come in the line's own order, which is
// all the doubling depends on: two windows share a cell only when they lie on the same line of the
// same family. Counts slide along each line.
template <typename Visit>
void ForEachWindow(const int* cells, int n, Visit&& visit) {
    auto line = [&](int start, int stride, int length) {
        int counts[3] = {0, 0, 0};
        for (int t = 0; t < length; ++t) {
            ++counts[cells[start + t * stride]];
            if (t >= kWindow) --counts[cells[start + (t - kWindow) * stride]];
            if (t < kWindow - 1) continue;
            int ones = counts[1], twos = counts[2];
            if ((ones > 0) == (twos > 0)) continue;
            visit(start + (t - kWindow + 1) * stride, stride, ones > 0 ? 1 : 2, ones + twos);
        }
    };
    if (n < kWindow) return;
    for (int x = 0; x < n; ++x) line(x * n, 1, n);
    for (int y = 0; y < n; ++y) line(y, n, n);
    for (int y = 0; y <= n - kWindow; ++y) line(y, n + 1, n - y);
    for (int x = 1; x <= n - kWindow; ++x) line(x * n, n + 1, n - x);
    // Falling windows are ordered by their lower-right cell, so these lines run from their top-left end.
    for (int y = kWindow - 1; y < n; ++y) line(y, n - 1, y + 1);
    for (int x = 1; x <= n - kWindow; ++x) line(x * n + n - 1, n - 1, n - x);
}

// Adds `weight` to every empty cell of the window, doubling the running score after a window of four.
inline void ScoreWindow(const int* cells, std::uint32_t* scores, int start, int stride, int count,
                        std::uint32_t weight) {
    for (int t = 0, i = start; t < kWindow; ++t, i += stride) {
        if (cells[i] != kEmpty) continue;
        scores[i] += weight;
        if (count == 4) scores[i] *= 2u;
    }
}

inline std::uint32_t Weight(int owner, int player, int count) {
    return static_cast<std::uint32_t>(owner == player ? AttackPoint[count] : DefensePoint[count]);
}

}  // namespace

IntBoard ToIntBoard(const CellMap& map) {
    IntBoard board(map.Size());
    for (std::size_t i = 0; i < map.Cells().size(); ++i) board.Cells()[i] = CellTypeToInt(map.Cells()[i]);
    return board;
}

Grid<int> GetEvalChessBoard(const IntBoard& board, int player) {
    Grid<int> result(board.Size());
    // Unsigned, so that the sums wrap as the game's 32-bit ints do.
    auto* scores = reinterpret_cast<std::uint32_t*>(result.Cells().data());
    const int* cells = board.Cells().data();
    ForEachWindow(cells, board.Size(), [&](int start, int stride, int owner, int count) {
        ScoreWindow(cells, scores, start, stride, count, Weight(owner, player, count));
    });
    return result;
}

int EvalBoard(const IntBoard& board) {
    // Both players' score arrays in one pass over the windows; each array only ever sees its own weights.
    thread_local std::vector<std::uint32_t> forX, forO;
    forX.assign(board.Cells().size(), 0u);
    forO.assign(board.Cells().size(), 0u);
    const int* cells = board.Cells().data();
    ForEachWindow(cells, board.Size(), [&](int start, int stride, int owner, int count) {
        ScoreWindow(cells, forX.data(), start, stride, count, Weight(owner, 1, count));
        ScoreWindow(cells, forO.data(), start, stride, count, Weight(owner, 2, count));
    });
    std::uint32_t total = 0;
    for (std::size_t i = 0; i < forX.size(); ++i) total += forX[i] - forO[i];
    return static_cast<int>(total);
}

bool MakesFive(const IntBoard& board, Vector2Int p, int code) {
    static constexpr Vector2Int kLines[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (Vector2Int dir : kLines) {
        int count = 1;
        for (int side : {1, -1}) {
            Vector2Int q = p + dir * side;
            while (board.IsValid(q) && board[q] == code) {
                ++count;
                q = q + dir * side;
            }
        }
        if (count >= kWindow) return true;
    }
    return false;
}

namespace Utility {

bool IsFinish(const IntBoard& board, int x, int y) {
    if (board.Size() == 0 || !board.IsValid({x, y})) return false;
    int code = board[{x, y}];
    return code != kEmpty && MakesFive(board, {x, y}, code);
}

}  // namespace Utility

}  // namespace ly::caro
