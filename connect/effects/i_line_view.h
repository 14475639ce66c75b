#pragma once
// ILineView: a line the board draws over its tiles along a link path (world positions, first node
// first). The green line shows a removed pair's path; the red one a refused path with its segments
// numbered.

#include <vector>

#include "platform/engine/math.h"

namespace ly {

class ILineView {
public:
    virtual ~ILineView() = default;
    virtual void Show(const std::vector<Vector3>& points) = 0;
    virtual void Hide() = 0;
};

}  // namespace ly
