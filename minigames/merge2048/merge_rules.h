#pragma once
// The rules of the 2048 game, apart from the views: where a sliding tile stops, which two tiles merge,
// what a new tile is worth and where it goes, when the game is over, and how a swipe reads.
// Cells are (x, y), x to the right and y upward, 0..n-1.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace ly::merge2048 {

struct Tile {
    Vector2Int cell;
    int number = 0;
};

// The swipe's direction once the finger has travelled more than a fifth of a cell, else none.
// Horizontal only when |dx| > |dy|.
std::optional<Vector2Int> SwipeDirection(Vector2 worldDelta);

// Throws std::invalid_argument("Direction is WRONG: (x, y)") for anything but the four unit steps.
void CheckDirection(Vector2Int dir);

// Where the tile with `number` on `cell` stops when every tile slides along `dir`; `numberAt` gives
// the number of the tile on another cell, if any. Pairs are matched from the edge, one merge per tile per
// move, and the two tiles of a pair get the same target.
Vector2Int TargetCell(Vector2Int cell, int number, Vector2Int dir, int n,
                      const std::function<std::optional<int>(Vector2Int)>& numberAt);

// Two tiles (i before j) that stand on the same cell and may merge, in list order.
std::optional<std::pair<std::size_t, std::size_t>> FindMergePair(const std::vector<Tile>& tiles,
                                                                 const std::vector<bool>& stillMoving);

// The value a new tile is worth: `base` is 2 until the board holds very large tiles; 2 x base
// when the draw u (uniform in [0, 1]) is at most 0.1.
int SpawnBase(int maxNumberInBoard, int n);
int SpawnValue(int base, float u);

// Free cells row by row from the bottom, left to right within a row.
std::vector<Vector2Int> FreeCells(const std::vector<Tile>& tiles, int n);

// Full board with no two equal orthogonal neighbours.
bool IsGameOvered(const std::vector<Tile>& tiles, int n);

// Gold paid for a merge that made `number`.
inline float MergeReward(int number) { return static_cast<float>(number) * 0.5f; }

// Index of a value's colours in a table of `length` entries: log2(value), wrapping around.
int ColorIndex(int number, int length);

std::string DirectionText(Vector2Int dir);

}  // namespace ly::merge2048
