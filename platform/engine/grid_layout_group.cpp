/*
 * Places each active child by a running count of placed cells, then derives the height from that
 * same count.
 */
#include "platform/engine/grid_layout_group.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/rect_transform.h"

namespace ly {

void GridLayoutGroup::Layout() {
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    // The placement below divides by this, so a column count under one is treated as one.
    int perRow = std::max(1, columns);
    float rowWidth = cellSize.x * static_cast<float>(perRow) + spacing.x * static_cast<float>(perRow - 1);
    int placed = 0;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        GameObject* child = Owner().GetChild(i);
        auto* rect = child->GetComponent<RectTransform>();
        // A skipped child does not advance the count, so it leaves no gap.
        if (!child->ActiveSelf() || !rect) continue;
        int column = placed % perRow, row = placed / perRow;
        // With a top-centre anchor and a top-left pivot, starting at minus half the row width
        // centres a full row.
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0, 1};
        rect->sizeDelta = cellSize;
        rect->anchoredPosition = {-rowWidth / 2 + (cellSize.x + spacing.x) * static_cast<float>(column),
                                  -(paddingTop + (cellSize.y + spacing.y) * static_cast<float>(row))};
        ++placed;
    }
    if (!fitHeight) return;
    // Rounds up: 4 placed cells in rows of 3 give (4 + 2) / 3 = 2 rows.
    int rows = (placed + perRow - 1) / perRow;
    float height = paddingTop + paddingBottom + cellSize.y * static_cast<float>(rows) +
                   (rows > 1 ? spacing.y * static_cast<float>(rows - 1) : 0.f);
    own->SetSize({own->Size().x, height});
}

}  // namespace ly
