/*
 * Overwrites the anchors, size and position of each active child that has a RectTransform, so
 * values set on them elsewhere last until the next LateUpdate.
 */
#include "game/ui/grid_layout.h"
#include "platform/engine.h"

namespace ly::game {

void GridLayout::LateUpdate() {
    auto* area = GetComponent<RectTransform>();
    if (!area || columns < 1) return;
    Vector2 size = area->sizeDelta;
    float rowWidth = columns * cellSize.x + (columns - 1) * spacing.x;
    int index = 0;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        GameObject* child = Owner().GetChild(i);
        auto* rect = child->GetComponent<RectTransform>();
        // Skipped before the index grows, so a hidden child leaves no gap.
        if (!child->ActiveSelf() || !rect) continue;
        int column = index % columns, row = index / columns;
        ++index;
        // Positions are from the node's centre, as the children are anchored there.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = cellSize;
        // Four columns of 122 with gaps of 14 make 530, so the first centre is at -265 + 61 =
        // -204.
        rect->anchoredPosition = {-rowWidth / 2 + cellSize.x / 2 + column * (cellSize.x + spacing.x),
                                  size.y / 2 - cellSize.y / 2 - row * (cellSize.y + spacing.y)};
    }
}

}  // namespace ly::game
