#include "connect/cells/position_converter.h"

#include <cmath>

namespace ly {

namespace {
// The default floating-point rounding mode rounds halves to even.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

Vector2Int PositionConverter::GridPosition(Vector3 worldPosition) const {
    return {RoundHalfEven((worldPosition.x - _sampleWorldPosition.x) / _size.x),
            RoundHalfEven((worldPosition.y - _sampleWorldPosition.y) / _size.y)};
}

Vector3 PositionConverter::WorldPosition(Vector2Int gridPosition) const {
    return {_size.x * gridPosition.x + _sampleWorldPosition.x,
            _size.y * gridPosition.y + _sampleWorldPosition.y, _sampleWorldPosition.z};
}

}  // namespace ly
