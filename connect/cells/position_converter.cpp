#include "connect/cells/position_converter.h"

#include <cmath>

namespace ly {

namespace {
// The default floating-point rounding mode rounds halves to even.
// Ties to even, as nearbyint in the default rounding mode, without its library call: the stuck test
// converts every tile on each check.
int RoundHalfEven(float value) {
    const float below = std::floor(value);
    const float fraction = value - below;
    const int low = static_cast<int>(below);
    if (fraction > 0.5f || (fraction == 0.5f && low % 2 != 0)) return low + 1;
    return low;
}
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
