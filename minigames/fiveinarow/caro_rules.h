#pragma once
// The win test of five-in-a-row, run over the whole board after every stone: O first, then X; for
// each stone of that colour in placing order, the five cells from it to the right, down, down-left
// and down-right. Every line of five or more has an end from which one of these covers five.

#include <array>
#include <optional>
#include <vector>

#include "minigames/fiveinarow/caro_types.h"

namespace ly::caro {

inline constexpr int ComboToWin = 5;

struct PlacedStone {
    Vector2Int position;
    CellType cellType;
};

struct WinLine {
    CellType winner;
    // Indexes into the stone list, from the stone the line was found at.
    std::array<std::size_t, ComboToWin> stones;
};

std::optional<WinLine> FindWinLine(const std::vector<PlacedStone>& stones, int gridSize);

}  // namespace ly::caro
