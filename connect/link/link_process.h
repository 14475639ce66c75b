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

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/math.h"

namespace ly {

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

private:
    struct Square {
        bool blocked = false;     // a tile, or the border beyond the ring
        std::uint32_t visit = 0;  // the query that last recorded this square
        int level = 0;            // segments from the start, valid while visit is current
        int origin = 0;           // square whose ray first reached this one
    };

    bool IsTile(Vector2Int position) const;
    int IndexOf(Vector2Int position) const;
    Vector2Int PositionOf(int index) const;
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
    std::vector<Square> _squares;
    std::vector<int> _reached;  // squares in the order they were first recorded
    std::uint32_t _query = 0;
};

}  // namespace ly
