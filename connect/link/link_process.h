#pragma once
// The link search of the connect board: can two tiles be joined by straight segments through empty
// squares, and where does the path of fewest segments turn?
//
// A path may use every empty square inside the tiles' bounding box and the ring of squares just
// outside it. Among several shortest paths the search order decides (levels in order, rays right,
// left, up, down, nearer squares first, a square's first origin kept); the board draws that path and
// flies one coin per segment, so the order is behaviour, not an accident.
//
// One LinkProcess stands for one arrangement of tiles. Queries on it reuse its scratch space, so a
// caller that asks many questions of an unchanged board (the stuck test) builds it once.
//
// Links of up to three segments, the only ones the board accepts, are found without the search: one
// or two segments are read off the free spans of the two tiles, measured when the board is built; a
// path of three segments turns in a column that both tiles' rows reach (or a row that both columns
// reach), and counts of blocked squares per row and column tell in one step whether a stretch is
// empty. The breadth-first search remains for longer paths, which only a refused tap draws.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/math.h"

namespace ly {

struct LinkedPair {
    bool found = false;
    std::size_t first = 0, second = 0;  // first < second
};

class LinkProcess {
public:
    // `positions`: the square of every tile on the board, the two tiles of later queries included.
    explicit LinkProcess(std::span<const Vector2Int> positions);
    virtual ~LinkProcess() = default;

    // Looks for a path of up to max(10, maxEdgeCount - 1) + 1 segments. `nodeLinks` receives the
    // turning points of the chosen path from position2 back to position1 (both ends included), or is
    // left empty when there is none. True when a path was found with at most maxEdgeCount segments;
    // a longer one is still returned (the board draws it as a refused link).
    // Both squares must be distinct tiles of the board; otherwise there is no path.
    virtual bool GetLink(Vector2Int position1, Vector2Int position2, int maxEdgeCount,
                         std::vector<Vector2Int>& nodeLinks);

    // The result of GetLink without the path: gives up past maxEdgeCount segments.
    bool HasLink(Vector2Int position1, Vector2Int position2, int maxEdgeCount);

    // Empty and inside the bounding box or the ring around it.
    bool IsFreePosition(Vector2Int position) const;

    // The scan behind the stuck test, the hint and the auto-player: the first pair of equal pictures
    // that a link of at most three segments joins. `pictures[i]` is the picture of the tile at
    // `positions[i]`. Pairs are tried in the order i, then j > i, so the answer is that of asking
    // HasLink about each equal pair in turn.
    static LinkedPair FirstLinkedPair(std::span<const Vector2Int> positions,
                                      std::span<const void* const> pictures);

private:
    // The free squares either side of a tile along its row (left..right) and its column (down..up),
    // the tile itself included, in the search's own grid. Links of up to three segments are read off
    // these spans, so every tile's are taken once, when the board is built. Any other square has
    // empty spans (left > right).
    struct Reach {
        int left, right, down, up;
        bool IsTile() const { return left <= right; }
        // A tile's spans hold only itself: no free square beside it.
        bool IsWalled() const { return left == right && down == up; }
    };
    void MeasureReaches();
    const Reach& ReachAt(Vector2Int local) const { return _reaches[local.y * _gridWidth + local.x]; }
    // The fewest segments, up to three, that join the two tiles; 0 when three are not enough.
    int ShortLinkSegments(Vector2Int a, const Reach& ra, Vector2Int b, const Reach& rb) const;

    // The long search's marks of one square.
    struct Visit {
        std::uint32_t query = 0;  // the query that last recorded this square
        int level = 0;            // segments from the start, valid while query is current
        int origin = 0;           // square whose ray first reached this one
    };

    // The square in the search's own grid, and whether it lies in that grid.
    Vector2Int LocalOf(Vector2Int position) const;
    bool InGrid(Vector2Int local) const;
    // HasLink past one and two segments: a turning column or row for three, then the long search.
    [[gnu::noinline]] bool HasTurningLink(Vector2Int a, Vector2Int b, int maxEdgeCount);
    int IndexOf(Vector2Int position) const;
    Vector2Int PositionOf(int index) const;
    bool Blocked(int x, int y) const { return _blocked[y * _gridWidth + x] != 0; }
    // No tile strictly between the two squares of one grid column (or row).
    bool ColumnClear(int x, int y1, int y2) const;
    bool RowClear(int y, int x1, int x2) const;
    // One or two segments between the tiles at grid squares a and b (0 otherwise); `corner`
    // receives the turn of a two-segment link, where the long search would place it.
    static int DirectLink(Vector2Int a, const Reach& ra, Vector2Int b, const Reach& rb, Vector2Int& corner);
    // The nearest line after (step 1) or before (step -1) the target b, along its free row (or
    // column), where a three-segment link from a turns into the target's line; -1 when none does.
    int NearestTurnColumn(Vector2Int a, Vector2Int b, int step) const;
    int NearestTurnRow(Vector2Int a, Vector2Int b, int step) const;
    // The path of three segments the long search would return for tiles that no one or two segments
    // join, written as GetLink writes nodeLinks; false when three segments are not enough.
    bool ThreeSegmentPath(Vector2Int position1, Vector2Int position2,
                          std::vector<Vector2Int>& nodeLinks) const;
    // GetLink past one and two segments: three, then the long search.
    [[gnu::noinline]] bool GetTurningLink(Vector2Int position1, Vector2Int position2, int maxEdgeCount,
                                          std::vector<Vector2Int>& nodeLinks);
    bool Search(int start, int target, int maxLevel);
    bool CastRay(int from, int step, int target, int level);
    void BeginQuery();

    Vector2Int _minPosition;
    Vector2Int _maxPosition;
    Vector2Int _size;
    // The grid spans the box, the ring and one blocked border square on every side, so a ray stops at
    // the border without bounds checks.
    Vector2Int _gridOrigin;
    int _gridWidth = 0;
    int _gridHeight = 0;
    std::vector<std::uint8_t> _blocked;  // a tile, or the border beyond the ring
    // Blocked squares before each square of its row (rows one after another, one extra entry per
    // row) and of its column (one extra row below the grid): a stretch's emptiness is a subtraction.
    std::vector<int> _rowCounts;
    std::vector<int> _columnCounts;
    std::vector<Reach> _reaches;  // one per grid square
    // Scratch of the long search, made when first needed.
    std::vector<Visit> _visits;
    std::vector<int> _reached;  // squares in the order they were first recorded
    std::uint32_t _query = 0;
};

}  // namespace ly
