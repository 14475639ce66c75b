#pragma once
// GridLayoutGroup: lays the active children of an interface rectangle out in rows of `columns`
// cells, left to right and top down in sibling order, once per frame before drawing. With
// fitHeight the rectangle grows or shrinks to hold every row (a scroll view's content).

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ly {

class GridLayoutGroup : public Component {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    float paddingTop = 0;
    float paddingBottom = 0;
    int columns = 1;
    bool fitHeight = true;

    // Places the children now rather than at the end of the frame.
    void Layout();

protected:
    void LateUpdate() override { Layout(); }
};

}  // namespace ly
