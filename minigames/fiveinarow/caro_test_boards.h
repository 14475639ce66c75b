#pragma once
// Boards for the opponent's tests and benchmarks, written as stone lists on an n x n grid.

#include <initializer_list>

#include "minigames/fiveinarow/caro_types.h"

namespace ly::caro {

inline CellMap BoardWith(int n, std::initializer_list<Vector2Int> xs, std::initializer_list<Vector2Int> os) {
    CellMap map(n);
    for (Vector2Int p : xs) map[p] = CellType::X;
    for (Vector2Int p : os) map[p] = CellType::O;
    return map;
}

}  // namespace ly::caro
