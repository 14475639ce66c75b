#pragma once
// Stone colours, difficulty levels and the n x n grids the five-in-a-row game and its opponent share.
// Grids are indexed [x, y]: x the column from the left, y the row from the bottom.

#include <optional>
#include <vector>

#include "platform/engine/math.h"

namespace ly::caro {

enum class CellType { O = 0, X = 1 };

enum class Difficult { Easy = 1, Normal = 2, Hard = 3, Insane = 55 };

template <typename T>
class Grid {
public:
    Grid() = default;
    explicit Grid(int size, T fill = T{})
        : _size(size), _cells(static_cast<std::size_t>(size * size), fill) {}

    int Size() const { return _size; }
    bool IsValid(Vector2Int p) const { return p.x >= 0 && p.y >= 0 && p.x < _size && p.y < _size; }
    T& operator[](Vector2Int p) { return _cells[Index(p)]; }
    const T& operator[](Vector2Int p) const { return _cells[Index(p)]; }
    std::vector<T>& Cells() { return _cells; }
    const std::vector<T>& Cells() const { return _cells; }

    // Cell p lives at x * size + y, so a column is contiguous.
    std::size_t Index(Vector2Int p) const { return static_cast<std::size_t>(p.x * _size + p.y); }
    Vector2Int PositionOf(std::size_t index) const {
        int i = static_cast<int>(index);
        return {i / _size, i % _size};
    }

private:
    int _size = 0;
    std::vector<T> _cells;
};

// The board as the game sees it: a colour or nothing on every cell.
using CellMap = Grid<std::optional<CellType>>;

// The board as the search sees it: 0 empty, 1 an X stone, 2 an O stone.
using IntBoard = Grid<int>;

constexpr int kEmpty = 0;

constexpr int CellTypeToInt(std::optional<CellType> cell) {
    if (!cell) return kEmpty;
    return *cell == CellType::X ? 1 : 2;
}

constexpr int EnemyType(int player) { return player == 1 ? 2 : 1; }

IntBoard ToIntBoard(const CellMap& map);

}  // namespace ly::caro
