#pragma once
// The rules of the sliding picture puzzle, apart from the views. Cells are (x, y), x to the right and
// y upward; cell index i runs row by row from the top-left, so cell i is (i mod n, n - 1 - i div n).
// Tile k (1..n*n-1) belongs on cell k - 1, and the solved board's empty cell is the bottom-right.

#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "platform/engine/math.h"

namespace ly::slide {

inline Vector2Int CellOf(int index, int n) { return {index % n, n - 1 - index / n}; }
inline int IndexOf(Vector2Int cell, int n) { return (n - 1 - cell.y) * n + cell.x; }
inline Vector2Int HomeCell(int number, int n) { return CellOf(number - 1, n); }

// The pieces of a W x H picture: the centred square crop cut into n x n squares of side d div n,
// listed by rows from the picture's first pixel row, the last square left out.
// Each is {x, y, width, height} in pixels; piece k belongs to tile k + 1.
std::vector<Rect> CropPieces(int width, int height, int n);

// Inversions of a board written in cell order (0 for the empty cell, skipped).
int CountInversions(const std::vector<int>& numbersInCellOrder);

// Tile items (0-based, item + 1 is the tile number) for cells 0..n*n-2, shuffled and made solvable:
// when the inversion count is odd the first two are swapped, which changes it by exactly one. With
// the empty cell on the bottom-right a board is solvable exactly when the count is even.
std::vector<int> GetShuffleIndexes(int n, std::mt19937& random);
// The parity repair on its own, for an order that is already shuffled.
void MakeSolvable(std::vector<int>& order);

// One tile of a slide and the cell it moves to.
struct TileMove {
    Vector2Int from;
    Vector2Int to;
};

// The tiles that slide when the tile on `p` is tapped: every tile from it up to the empty cell, each
// one cell towards it. None when the tapped cell shares neither row nor column with the empty cell.
// `isFree` says whether a cell is on the board and empty.
std::optional<std::vector<TileMove>> FindMoveData(Vector2Int p, int n,
                                                  const std::function<bool(Vector2Int)>& isFree);

}  // namespace ly::slide
