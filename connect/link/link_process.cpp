#include "connect/link/link_process.h"

#include <algorithm>

namespace ly {
namespace {

// Squares of grid around the bounding box: the ring, then a blocked border.
constexpr int kMargin = 2;
// Levels searched even when the caller accepts fewer segments, so a refused link can still be drawn.
constexpr int kMinSearchDepth = 10;

}  // namespace

LinkProcess::LinkProcess(std::span<const Vector2Int> positions) {
    if (!positions.empty()) _minPosition = _maxPosition = positions.front();
    for (Vector2Int p : positions) {
        _minPosition = {std::min(_minPosition.x, p.x), std::min(_minPosition.y, p.y)};
        _maxPosition = {std::max(_maxPosition.x, p.x), std::max(_maxPosition.y, p.y)};
    }
    _size = _maxPosition - _minPosition;
    _gridOrigin = _minPosition - Vector2Int{kMargin, kMargin};
    _gridWidth = _size.x + 1 + 2 * kMargin;
    const int gridHeight = _size.y + 1 + 2 * kMargin;
    _squares.resize(static_cast<std::size_t>(_gridWidth) * gridHeight);
    _reached.reserve(_squares.size());

    for (int y = 0; y < gridHeight; ++y)
        for (int x = 0; x < _gridWidth; ++x)
            if (x == 0 || y == 0 || x == _gridWidth - 1 || y == gridHeight - 1)
                _squares[y * _gridWidth + x].blocked = true;
    for (Vector2Int p : positions) _squares[IndexOf(p)].blocked = true;
}

bool LinkProcess::IsFreePosition(Vector2Int position) const {
    const Vector2Int ring{1, 1};
    const Vector2Int low = _minPosition - ring, high = _maxPosition + ring;
    if (position.x < low.x || position.x > high.x || position.y < low.y || position.y > high.y) return false;
    return !_squares[IndexOf(position)].blocked;
}

bool LinkProcess::IsTile(Vector2Int position) const {
    if (position.x < _minPosition.x || position.x > _maxPosition.x || position.y < _minPosition.y ||
        position.y > _maxPosition.y)
        return false;
    return _squares[IndexOf(position)].blocked;
}

int LinkProcess::IndexOf(Vector2Int position) const {
    const Vector2Int local = position - _gridOrigin;
    return local.y * _gridWidth + local.x;
}

Vector2Int LinkProcess::PositionOf(int index) const {
    return _gridOrigin + Vector2Int{index % _gridWidth, index / _gridWidth};
}

bool LinkProcess::GetLink(Vector2Int position1, Vector2Int position2, int maxEdgeCount,
                          std::vector<Vector2Int>& nodeLinks) {
    nodeLinks.clear();
    if (position1 == position2 || !IsTile(position1) || !IsTile(position2)) return false;
    const int start = IndexOf(position1), target = IndexOf(position2);
    const int maxDeep = std::max(kMinSearchDepth, maxEdgeCount - 1);
    if (!Search(start, target, maxDeep + 1)) return false;

    // Each square keeps the origin of its first record, so walking origins back from the target gives
    // the turning points of the chosen path.
    nodeLinks.push_back(position2);
    for (int current = target; current != start;) {
        current = _squares[current].origin;
        nodeLinks.push_back(PositionOf(current));
    }
    return static_cast<int>(nodeLinks.size()) - 1 <= maxEdgeCount;
}

bool LinkProcess::HasLink(Vector2Int position1, Vector2Int position2, int maxEdgeCount) {
    if (position1 == position2 || !IsTile(position1) || !IsTile(position2)) return false;
    return Search(IndexOf(position1), IndexOf(position2), maxEdgeCount);
}

void LinkProcess::BeginQuery() {
    if (++_query == 0) {
        // The visit counter wrapped: forget every stale mark once.
        for (Square& square : _squares) square.visit = 0;
        _query = 1;
    }
    _reached.clear();
}

// Breadth-first by segment count: every square recorded at level d is the reached end of a ray cast
// from a square of level d - 1. Recording stops as soon as the target is reached; nothing recorded
// later could change the target's first origin or the origins before it.
bool LinkProcess::Search(int start, int target, int maxLevel) {
    BeginQuery();
    if (maxLevel < 1) return false;
    _reached.push_back(start);
    std::size_t levelEnd = 1;
    int level = 1;
    const int steps[4] = {1, -1, _gridWidth, -_gridWidth};  // right, left, up, down
    for (std::size_t next = 0; next < _reached.size(); ++next) {
        const int from = _reached[next];
        for (int step : steps)
            if (CastRay(from, step, target, level)) return true;
        if (next + 1 == levelEnd) {
            if (level == maxLevel) return false;
            levelEnd = _reached.size();
            ++level;
        }
    }
    return false;
}

// Records every square along one ray at `level`. Returns true once the target is recorded.
bool LinkProcess::CastRay(int from, int step, int target, int level) {
    for (int index = from + step;; index += step) {
        Square& square = _squares[index];
        if (square.blocked && index != target) return false;
        if (square.visit == _query) {
            // Reached more cheaply before: so is everything beyond it in this direction. A square of
            // the same level keeps its first origin and does not stop the ray.
            if (square.level < level) return false;
            continue;
        }
        square.visit = _query;
        square.level = level;
        square.origin = from;
        _reached.push_back(index);
        if (index == target) return true;
    }
}

}  // namespace ly
