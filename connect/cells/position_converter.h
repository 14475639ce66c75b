#pragma once
// Conversion between world positions on the board plane and grid squares. Grid (0, 0) sits at the
// sample position; halves round to even, as the board's float positions were always converted.

#include "platform/engine/math.h"

namespace ly {

class PositionConverter {
public:
    explicit PositionConverter(Vector3 sampleWorldPosition, Vector3 size = Vector3::One())
        : _sampleWorldPosition(sampleWorldPosition), _size(size) {}

    Vector2Int GridPosition(Vector3 worldPosition) const;
    Vector3 WorldPosition(Vector2Int gridPosition) const;

private:
    Vector3 _sampleWorldPosition;
    Vector3 _size;
};

}  // namespace ly
