/*
 * Pure board arithmetic with no view state: cutting the picture, making a solvable shuffle and
 * working out a slide. GetShuffleIndexes shuffles first and then passes the order to MakeSolvable,
 * which relies on CountInversions. FindMoveData knows the board only through the isFree callback.
 */
#include "minigames/slide/slide_rules.h"
#include "platform/engine.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace ly::slide {

std::vector<Rect> CropPieces(int width, int height, int n) {
    int d = std::min(width, height);
    // Whole pixels only: a side of 100 with n = 3 gives 33, and the odd pixel at the far edge is
    // dropped.
    int w = n > 0 ? d / n : 0;
    int x0 = (width - d) / 2, y0 = (height - d) / 2;
    std::vector<Rect> pieces;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            if (r == n - 1 && c == n - 1) break;
            pieces.push_back({static_cast<float>(x0 + c * w), static_cast<float>(y0 + r * w),
                              static_cast<float>(w), static_cast<float>(w)});
        }
    return pieces;
}

int CountInversions(const std::vector<int>& numbers) {
    int inversions = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = i + 1; j < numbers.size(); ++j)
            if (numbers[i] != 0 && numbers[j] != 0 && numbers[j] < numbers[i]) ++inversions;
    return inversions;
}

void MakeSolvable(std::vector<int>& order) {
    std::vector<int> board;
    // Items become tile numbers, since CountInversions would skip item 0 as the empty cell.
    for (int item : order) board.push_back(item + 1);
    board.push_back(0);
    if (CountInversions(board) % 2 != 0 && order.size() >= 2) std::swap(order[0], order[1]);
}

std::vector<int> GetShuffleIndexes(int n, std::mt19937& random) {
    std::vector<int> order(static_cast<std::size_t>(std::max(0, n * n - 1)));
    std::iota(order.begin(), order.end(), 0);
    // Fisher-Yates: a random entry among the first m moves to the end of that range, which then
    // shrinks by one.
    for (std::size_t m = order.size(); m > 1;) {
        std::uniform_int_distribution<std::size_t> pick(0, m - 1);
        std::size_t k = pick(random);
        --m;
        std::swap(order[k], order[m]);
    }
    MakeSolvable(order);
    return order;
}

std::optional<std::vector<TileMove>> FindMoveData(Vector2Int p, int n,
                                                  const std::function<bool(Vector2Int)>& isFree) {
    std::optional<Vector2Int> empty;
    // Searches the row and the column through p together.
    for (int k = 0; k < n && !empty; ++k) {
        if (isFree({k, p.y}))
            empty = Vector2Int{k, p.y};
        else if (isFree({p.x, k}))
            empty = Vector2Int{p.x, k};
    }
    if (!empty) return std::nullopt;
    Vector2Int delta = *empty - p;
    Vector2Int dir{(delta.x > 0) - (delta.x < 0), (delta.y > 0) - (delta.y < 0)};
    // One delta is always 0, so the sum is the distance. From (0, 0) to a gap at (2, 0), dir is
    // (1, 0) and count is 2. Tapping the gap itself gives 0 and an empty list.
    int count = std::abs(delta.x) + std::abs(delta.y);
    std::vector<TileMove> moves;
    Vector2Int current = p;
    for (int step = 0; step < count; ++step, current = current + dir)
        if (!isFree(current)) moves.push_back({current, current + dir});
    return moves;
}

}  // namespace ly::slide
