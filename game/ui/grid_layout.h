#pragma once
// Lays the active children of its node out in rows of `columns` cells, from the top-left corner,
// every frame: pooled rows come and go, and the list arranges itself as a layout group would.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ly::game {

class GridLayout : public Component {
public:
    int columns = 1;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};

protected:
    void LateUpdate() override;
};

}  // namespace ly::game
