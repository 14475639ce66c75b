#include "minigames/fiveinarow/caro_scoring.h"

#include <vector>

namespace ly::caro {

namespace {

constexpr int kWindow = 5;

// Visits every five-cell window in the fixed order: columns, rows, rising diagonals, falling
// diagonals. A window is its first cell's index and the index step to the next cell.
template <typename Visit>
void ForEachWindow(int n, Visit&& visit) {
    if (n < kWindow) return;
    int last = n - kWindow;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y <= last; ++y) visit(x * n + y, 1);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x <= last; ++x) visit(x * n + y, n);
    for (int y = 0; y <= last; ++y)
        for (int x = 0; x <= last; ++x) visit(x * n + y, n + 1);
    for (int x = kWindow - 1; x < n; ++x)
        for (int y = 0; y <= last; ++y) visit(x * n + y, 1 - n);
}

// Counts the stones of each code in a window; returns the one colour present (0 when none or both)
// and its count.
inline int WindowOwner(const int* cells, int start, int stride, int& count) {
    int ones = 0, twos = 0;
    for (int t = 0, i = start; t < kWindow; ++t, i += stride) {
        ones += cells[i] == 1;
        twos += cells[i] == 2;
    }
    if ((ones > 0) == (twos > 0)) return 0;
    count = ones + twos;
    return ones > 0 ? 1 : 2;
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
    int n = board.Size();
    std::vector<std::uint32_t> scores(board.Cells().size(), 0u);
    const int* cells = board.Cells().data();
    ForEachWindow(n, [&](int start, int stride) {
        int count = 0;
        int owner = WindowOwner(cells, start, stride, count);
        if (owner != 0) ScoreWindow(cells, scores.data(), start, stride, count, Weight(owner, player, count));
    });
    Grid<int> result(n);
    for (std::size_t i = 0; i < scores.size(); ++i) result.Cells()[i] = static_cast<int>(scores[i]);
    return result;
}

int EvalBoard(const IntBoard& board) {
    // Both players' score arrays in one pass over the windows; each array only ever sees its own weights.
    thread_local std::vector<std::uint32_t> forX, forO;
    forX.assign(board.Cells().size(), 0u);
    forO.assign(board.Cells().size(), 0u);
    const int* cells = board.Cells().data();
    ForEachWindow(board.Size(), [&](int start, int stride) {
        int count = 0;
        int owner = WindowOwner(cells, start, stride, count);
        if (owner == 0) return;
        ScoreWindow(cells, forX.data(), start, stride, count, Weight(owner, 1, count));
        ScoreWindow(cells, forO.data(), start, stride, count, Weight(owner, 2, count));
    });
    std::uint32_t total = 0;
    for (std::size_t i = 0; i < forX.size(); ++i) total += forX[i] - forO[i];
    return static_cast<int>(total);
}

namespace Utility {

bool IsFinish(const IntBoard& board, int x, int y) {
    if (board.Size() == 0 || !board.IsValid({x, y})) return false;
    int code = board[{x, y}];
    if (code == kEmpty) return false;
    static constexpr Vector2Int kLines[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (Vector2Int dir : kLines) {
        int count = 1;
        for (int side : {1, -1}) {
            Vector2Int p{x + dir.x * side, y + dir.y * side};
            while (board.IsValid(p) && board[p] == code) {
                ++count;
                p = p + dir * side;
            }
        }
        if (count >= kWindow) return true;
    }
    return false;
}

}  // namespace Utility

}  // namespace ly::caro
