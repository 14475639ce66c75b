#include "connect/link/link_process.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace ly {
namespace {

// Squares of grid around the bounding box: the ring, then a blocked border.
constexpr int kMargin = 2;
// Levels searched even when the caller accepts fewer segments, so a refused link can still be drawn.
constexpr int kMinSearchDepth = 10;

// Of the nearest turning lines after and before the target (-1: none), the one the long search
// meets first: its first turn lies right of (or above) the start rather than left (below), then
// nearer the start.
int EarlierTurn(int after, int before, int start) {
    if (after < 0) return before;
    if (before < 0) return after;
    auto rank = [start](int line) { return std::pair{line > start ? 0 : 1, std::abs(line - start)}; };
    return rank(after) < rank(before) ? after : before;
}

// The turning points of a path into the cleared nodeLinks, one by one: for two to four points a
// bulk copy costs more than the points.
void WritePath(std::vector<Vector2Int>& nodeLinks, std::initializer_list<Vector2Int> points) {
    for (Vector2Int point : points) nodeLinks.push_back(point);
}

}  // namespace

// The stretch tests and the direct links come first, inline: every query starts with them.
inline bool LinkProcess::ColumnClear(int x, int y1, int y2) const {
    const int low = std::min(y1, y2), high = std::max(y1, y2);
    if (high - low < 2) return true;
    return _columnCounts[high * _gridWidth + x] == _columnCounts[(low + 1) * _gridWidth + x];
}

inline bool LinkProcess::RowClear(int y, int x1, int x2) const {
    const int low = std::min(x1, x2), high = std::max(x1, x2);
    if (high - low < 2) return true;
    const int* row = &_rowCounts[y * (_gridWidth + 1)];
    return row[high] == row[low + 1];
}

// The long search casts its first rays along the start's row before its column, so of two corners
// it turns in the start's row.
inline int LinkProcess::DirectLink(Vector2Int a, const Reach& ra, Vector2Int b, const Reach& rb,
                                   Vector2Int& corner) {
    if (a.y == b.y) return b.x >= ra.left - 1 && b.x <= ra.right + 1 ? 1 : 0;
    if (a.x == b.x) return b.y >= ra.down - 1 && b.y <= ra.up + 1 ? 1 : 0;
    if (b.x >= ra.left && b.x <= ra.right && a.y >= rb.down && a.y <= rb.up) {
        corner = {b.x, a.y};
        return 2;
    }
    if (b.y >= ra.down && b.y <= ra.up && a.x >= rb.left && a.x <= rb.right) {
        corner = {a.x, b.y};
        return 2;
    }
    return 0;
}

LinkProcess::LinkProcess(std::span<const Vector2Int> positions) {
    if (!positions.empty()) _minPosition = _maxPosition = positions.front();
    for (Vector2Int p : positions) {
        _minPosition = {std::min(_minPosition.x, p.x), std::min(_minPosition.y, p.y)};
        _maxPosition = {std::max(_maxPosition.x, p.x), std::max(_maxPosition.y, p.y)};
    }
    _size = _maxPosition - _minPosition;
    _gridOrigin = _minPosition - Vector2Int{kMargin, kMargin};
    _gridWidth = _size.x + 1 + 2 * kMargin;
    _gridHeight = _size.y + 1 + 2 * kMargin;
    _blocked.assign(static_cast<std::size_t>(_gridWidth) * _gridHeight, 0);
    for (int x = 0; x < _gridWidth; ++x) _blocked[x] = _blocked[(_gridHeight - 1) * _gridWidth + x] = 1;
    for (int y = 0; y < _gridHeight; ++y)
        _blocked[y * _gridWidth] = _blocked[y * _gridWidth + _gridWidth - 1] = 1;
    for (Vector2Int p : positions) _blocked[IndexOf(p)] = 1;

    _rowCounts.assign(static_cast<std::size_t>(_gridWidth + 1) * _gridHeight, 0);
    _columnCounts.assign(static_cast<std::size_t>(_gridHeight + 1) * _gridWidth, 0);
    for (int y = 0; y < _gridHeight; ++y) {
        const std::uint8_t* blocked = &_blocked[y * _gridWidth];
        int* row = &_rowCounts[y * (_gridWidth + 1)];
        for (int x = 0; x < _gridWidth; ++x) row[x + 1] = row[x] + blocked[x];
        // Row by row, so that a whole row of column counts is one vector step.
        const int* below = &_columnCounts[y * _gridWidth];
        int* above = &_columnCounts[(y + 1) * _gridWidth];
        for (int x = 0; x < _gridWidth; ++x) above[x] = below[x] + blocked[x];
    }
    MeasureReaches();
}

// Every square between two blocked squares of a line is free, so a tile's span ends one short of the
// blocked squares before and after it. Blocked squares inside the border are tiles.
void LinkProcess::MeasureReaches() {
    _reaches.assign(_blocked.size(), Reach{INT_MAX, INT_MIN, INT_MAX, INT_MIN});
    for (int y = kMargin; y < _gridHeight - kMargin; ++y)
        for (int x = 1, previous = 0; x < _gridWidth; ++x) {
            if (!Blocked(x, y)) continue;
            if (previous > 0) _reaches[y * _gridWidth + previous].right = x - 1;
            if (x < _gridWidth - 1) _reaches[y * _gridWidth + x].left = previous + 1;
            previous = x;
        }
    for (int x = kMargin; x < _gridWidth - kMargin; ++x)
        for (int y = 1, previous = 0; y < _gridHeight; ++y) {
            if (!Blocked(x, y)) continue;
            if (previous > 0) _reaches[previous * _gridWidth + x].up = y - 1;
            if (y < _gridHeight - 1) _reaches[y * _gridWidth + x].down = previous + 1;
            previous = y;
        }
}

bool LinkProcess::IsFreePosition(Vector2Int position) const {
    const Vector2Int ring{1, 1};
    const Vector2Int low = _minPosition - ring, high = _maxPosition + ring;
    if (position.x < low.x || position.x > high.x || position.y < low.y || position.y > high.y) return false;
    return !_blocked[IndexOf(position)];
}

// Unsigned, so that a square far outside wraps instead of overflowing, and then lies outside the grid.
Vector2Int LinkProcess::LocalOf(Vector2Int position) const {
    return {static_cast<int>(static_cast<unsigned>(position.x) - static_cast<unsigned>(_gridOrigin.x)),
            static_cast<int>(static_cast<unsigned>(position.y) - static_cast<unsigned>(_gridOrigin.y))};
}

bool LinkProcess::InGrid(Vector2Int local) const {
    return static_cast<unsigned>(local.x) < static_cast<unsigned>(_gridWidth) &&
           static_cast<unsigned>(local.y) < static_cast<unsigned>(_gridHeight);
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
    // As HasLink: the direct links here, everything longer out of line.
    const Vector2Int a = LocalOf(position1), b = LocalOf(position2);
    if (!InGrid(a) || !InGrid(b) || a == b || !ReachAt(a).IsTile() || !ReachAt(b).IsTile()) {
        nodeLinks.clear();
        return false;
    }
    Vector2Int corner;
    const int direct = DirectLink(a, ReachAt(a), b, ReachAt(b), corner);
    if (direct == 0) return GetTurningLink(position1, position2, maxEdgeCount, nodeLinks);
    // Sized, then written: pushing the points one by one costs more than the points.
    nodeLinks.resize(direct + 1);
    Vector2Int* path = nodeLinks.data();
    path[0] = position2;
    path[1] = _gridOrigin + corner;
    path[direct] = position1;
    return maxEdgeCount >= direct;
}

bool LinkProcess::GetTurningLink(Vector2Int position1, Vector2Int position2, int maxEdgeCount,
                                 std::vector<Vector2Int>& nodeLinks) {
    nodeLinks.clear();
    if (ThreeSegmentPath(position1, position2, nodeLinks)) return maxEdgeCount >= 3;
    const int start = IndexOf(position1), target = IndexOf(position2);
    // max(10, maxEdgeCount - 1), without the overflow of INT_MIN - 1.
    const int maxDeep = std::max(kMinSearchDepth + 1, maxEdgeCount) - 1;
    if (!Search(start, target, maxDeep + 1)) return false;

    // Each square keeps the origin of its first record, so walking origins back from the target gives
    // the turning points of the chosen path.
    nodeLinks.push_back(position2);
    for (int current = target; current != start;) {
        current = _visits[current].origin;
        nodeLinks.push_back(PositionOf(current));
    }
    return static_cast<int>(nodeLinks.size()) - 1 <= maxEdgeCount;
}

bool LinkProcess::HasLink(Vector2Int position1, Vector2Int position2, int maxEdgeCount) {
    // The whole answer for most pairs: two spans read and compared. The scans for three segments and
    // the long search stay out of line, so this part stays small.
    if (maxEdgeCount < 1) return false;
    const Vector2Int a = LocalOf(position1), b = LocalOf(position2);
    if (!InGrid(a) || !InGrid(b) || a == b) return false;
    const Reach &ra = ReachAt(a), &rb = ReachAt(b);
    if (!ra.IsTile() || !rb.IsTile()) return false;
    Vector2Int corner;
    const int direct = DirectLink(a, ra, b, rb, corner);
    if (direct > 0) return direct <= maxEdgeCount;
    return maxEdgeCount >= 3 && HasTurningLink(a, b, maxEdgeCount);
}

bool LinkProcess::HasTurningLink(Vector2Int a, Vector2Int b, int maxEdgeCount) {
    if (NearestTurnColumn(a, b, 1) >= 0 || NearestTurnColumn(a, b, -1) >= 0 || NearestTurnRow(a, b, 1) >= 0 ||
        NearestTurnRow(a, b, -1) >= 0)
        return true;
    return maxEdgeCount > 3 && Search(a.y * _gridWidth + a.x, b.y * _gridWidth + b.x, maxEdgeCount);
}

// A three-segment link ends with a ray into the target from the nearest turning square on each side
// of it: a farther one's ray stops at the nearer, which was reached as cheaply.
int LinkProcess::NearestTurnColumn(Vector2Int a, Vector2Int b, int step) const {
    for (int x = b.x + step; !Blocked(x, b.y); x += step)
        if (!Blocked(x, a.y) && RowClear(a.y, a.x, x) && ColumnClear(x, a.y, b.y)) return x;
    return -1;
}

int LinkProcess::NearestTurnRow(Vector2Int a, Vector2Int b, int step) const {
    for (int y = b.y + step; !Blocked(b.x, y); y += step)
        if (!Blocked(a.x, y) && ColumnClear(a.x, a.y, y) && RowClear(y, a.x, b.x)) return y;
    return -1;
}

int LinkProcess::ShortLinkSegments(Vector2Int a, const Reach& ra, Vector2Int b, const Reach& rb) const {
    Vector2Int corner;
    if (const int direct = DirectLink(a, ra, b, rb, corner)) return direct;
    // Turning squares in both spans, so only the stretch between them is left to test.
    for (int x = std::max(ra.left, rb.left), high = std::min(ra.right, rb.right); x <= high; ++x)
        if (x != a.x && x != b.x && ColumnClear(x, a.y, b.y)) return 3;
    for (int y = std::max(ra.down, rb.down), high = std::min(ra.up, rb.up); y <= high; ++y)
        if (y != a.y && y != b.y && RowClear(y, a.x, b.x)) return 3;
    return 0;
}

bool LinkProcess::ThreeSegmentPath(Vector2Int position1, Vector2Int position2,
                                   std::vector<Vector2Int>& nodeLinks) const {
    const Vector2Int a = position1 - _gridOrigin, b = position2 - _gridOrigin;
    // The search meets a turn that starts in the start's row before any that starts in its column.
    if (const int x = EarlierTurn(NearestTurnColumn(a, b, 1), NearestTurnColumn(a, b, -1), a.x); x >= 0) {
        WritePath(nodeLinks,
                  {position2, _gridOrigin + Vector2Int{x, b.y}, _gridOrigin + Vector2Int{x, a.y}, position1});
        return true;
    }
    if (const int y = EarlierTurn(NearestTurnRow(a, b, 1), NearestTurnRow(a, b, -1), a.y); y >= 0) {
        WritePath(nodeLinks,
                  {position2, _gridOrigin + Vector2Int{b.x, y}, _gridOrigin + Vector2Int{a.x, y}, position1});
        return true;
    }
    return false;
}

LinkedPair LinkProcess::FirstLinkedPair(std::span<const Vector2Int> positions,
                                        std::span<const void* const> pictures) {
    const std::size_t count = positions.size();
    if (count < 2) return {};
    const LinkProcess link(positions);

    // The next tile of the same picture, so that only equal pairs are visited, still in order. The
    // last tile of each picture seen so far sits in a small open-addressed table keyed by picture.
    constexpr std::uint32_t kNone = UINT32_MAX;
    std::size_t tableSize = 16;
    while (tableSize < 2 * count) tableSize *= 2;
    std::vector<std::pair<const void*, std::uint32_t>> lastOfPicture(tableSize, {nullptr, kNone});
    std::vector<std::uint32_t> nextSame(count, kNone);
    // Which tile stands on each square of the grid.
    std::vector<std::uint32_t> tileAt(link._blocked.size(), kNone);
    for (std::size_t i = count; i-- > 0;) {
        tileAt[link.IndexOf(positions[i])] = static_cast<std::uint32_t>(i);
        auto slot = (reinterpret_cast<std::uintptr_t>(pictures[i]) >> 4) * 0x9E3779B97F4A7C15ull;
        for (slot >>= 40;; ++slot) {
            auto& [picture, last] = lastOfPicture[slot & (tableSize - 1)];
            if (last != kNone && picture != pictures[i]) continue;
            nextSame[i] = last;
            picture = pictures[i];
            last = static_cast<std::uint32_t>(i);
            break;
        }
    }

    // A tile walled in on all four sides links to a neighbour or to nothing. On a stuck board most
    // tiles are, so for those only the four neighbours are looked at.
    const int neighbours[4] = {1, -1, link._gridWidth, -link._gridWidth};
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2Int a = positions[i] - link._gridOrigin;
        const Reach& ra = link.ReachAt(a);
        if (ra.IsWalled()) {
            std::uint32_t first = kNone;
            for (int step : neighbours) {
                const std::uint32_t k = tileAt[a.y * link._gridWidth + a.x + step];
                if (k != kNone && k > i && k < first && pictures[k] == pictures[i]) first = k;
            }
            if (first != kNone) return {true, i, first};
            continue;
        }
        for (std::uint32_t j = nextSame[i]; j != kNone; j = nextSame[j]) {
            const Vector2Int b = positions[j] - link._gridOrigin;
            const Reach& rb = link.ReachAt(b);
            const bool linked = rb.IsWalled() ? std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1
                                              : link.ShortLinkSegments(a, ra, b, rb) > 0;
            if (linked) return {true, i, j};
        }
    }
    return {};
}

void LinkProcess::BeginQuery() {
    if (_visits.empty()) {
        _visits.resize(_blocked.size());
        _reached.reserve(_blocked.size());
    }
    if (++_query == 0) {
        // The visit counter wrapped: forget every stale mark once.
        for (Visit& visit : _visits) visit.query = 0;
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
        if (_blocked[index] && index != target) return false;
        Visit& visit = _visits[index];
        if (visit.query == _query) {
            // Reached more cheaply before: so is everything beyond it in this direction. A square of
            // the same level keeps its first origin and does not stop the ray.
            if (visit.level < level) return false;
            continue;
        }
        visit.query = _query;
        visit.level = level;
        visit.origin = from;
        _reached.push_back(index);
        if (index == target) return true;
    }
}

}  // namespace ly
