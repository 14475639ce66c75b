#pragma once
// Where the rows of a vertical list go: row i's top edge sits paddingTop + (h + spacing) i below the
// top of the content, and the content is just tall enough for every row and both paddings.

#include <cmath>

namespace ly {

struct LayoutConfig {
    float paddingTop = 0;
    float paddingBottom = 0;
    float spacing = 0;

    // Content y of row i's top edge (0 the content's top, negative below it).
    float RowY(int index, float rowHeight) const {
        return -(paddingTop + (rowHeight + spacing) * static_cast<float>(index));
    }
    // The row whose slot holds content y.
    int IndexAt(float y, float rowHeight) const {
        return static_cast<int>(std::floor(-(paddingTop + y) / (rowHeight + spacing)));
    }
    float ContentHeight(int count, float rowHeight) const {
        float height = paddingTop + paddingBottom + rowHeight * static_cast<float>(count);
        if (count >= 2) height += spacing * static_cast<float>(count - 1);
        return height;
    }
};

}  // namespace ly
