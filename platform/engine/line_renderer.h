#pragma once
// LineRenderer: a polyline of constant width and colour, in world space or in its object's local
// space. Drawn with the world's sprites by sorting order, then hierarchy order.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ly {

class LineRenderer : public Component {
public:
    float width = 0.1f;
    Color color = Color::White();
    int sortingOrder = 0;
    bool useWorldSpace = true;
    bool loop = false;

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count) { _positions.resize(count < 0 ? 0 : count); }
    void SetPosition(int index, Vector3 position) { _positions.at(index) = position; }
    Vector3 GetPosition(int index) const { return _positions.at(index); }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    const std::vector<Vector3>& Positions() const { return _positions; }
    // The points in world space, whichever space they are kept in.
    std::vector<Vector3> WorldPositions() const;

private:
    std::vector<Vector3> _positions;
};

}  // namespace ly
