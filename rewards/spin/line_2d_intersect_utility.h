#pragma once
// Whether two segments of the screen plane cross: each one's ends lie strictly on opposite sides
// of the other's line (a point on a line counts as its left side).

#include "platform/engine/math.h"

namespace ly::Line2DIntersectUtility {

inline int Side(Vector2 p, Vector2 q, Vector2 m) {
    return (q.x - p.x) * (m.y - p.y) - (q.y - p.y) * (m.x - p.x) >= 0 ? 1 : -1;
}

inline bool CheckSegmentIntersect(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
    return Side(a1, a2, b1) * Side(a1, a2, b2) < 0 && Side(b1, b2, a1) * Side(b1, b2, a2) < 0;
}

}  // namespace ly::Line2DIntersectUtility
