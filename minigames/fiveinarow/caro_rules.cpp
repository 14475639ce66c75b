/*
 * Looks for a finished line by first mapping cells to stone indexes, then walking from each stone
 * and returning at the first walk that reaches five.
 */
#include "minigames/fiveinarow/caro_rules.h"
#include "platform/engine.h"

namespace ly::caro {

std::optional<WinLine> FindWinLine(const std::vector<PlacedStone>& stones, int gridSize) {
    // Which stone stands on each cell, as an index into `stones`.
    Grid<std::optional<std::size_t>> at(gridSize);
    // A stone off the board gets no entry, and of two stones on one cell the later index stays.
    for (std::size_t i = 0; i < stones.size(); ++i)
        if (at.IsValid(stones[i].position)) at[stones[i].position] = i;

    static constexpr Vector2Int kDirections[] = {{1, 0}, {0, -1}, {-1, -1}, {1, -1}};
    for (CellType colour : {CellType::O, CellType::X}) {
        for (const PlacedStone& stone : stones) {
            if (stone.cellType != colour) continue;
            for (Vector2Int dir : kDirections) {
                WinLine line{colour, {}};
                int found = 0;
                for (Vector2Int p = stone.position; found < ComboToWin; p = p + dir, ++found) {
                    // The bounds test must come before the lookup, and the empty-cell test before
                    // the dereference.
                    if (!at.IsValid(p) || !at[p] || stones[*at[p]].cellType != colour) break;
                    line.stones[static_cast<std::size_t>(found)] = *at[p];
                }
                if (found == ComboToWin) return line;
            }
        }
    }
    return std::nullopt;
}

}  // namespace ly::caro
