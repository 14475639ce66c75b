/*
 * Passes a tile's number, grayness and cell on to its renderer, text hooks and transform.
 */
#include "minigames/merge2048/tile_view.h"
#include "platform/engine.h"

#include <algorithm>
#include <cmath>

#include "minigames/merge2048/merge_rules.h"

namespace ly::Merge2048 {

void TileView::SetNumber(int value) {
    _number = value;
    // Without a colour table the tile keeps its colours, but the text is still updated.
    if (!listColorData.empty()) {
        const ColorData& colors = listColorData[static_cast<std::size_t>(
            merge2048::ColorIndex(value, static_cast<int>(listColorData.size())))];
        if (meshRenderer) meshRenderer->color = colors.backgroundColor;
        actionSetTextColor.Invoke(colors.textColor);
    }
    actionSetString.Invoke(std::to_string(value));
}

void TileView::SetGrayFactor(float value) {
    _grayFactor = std::clamp(value, 0.f, 1.f);
    if (meshRenderer) meshRenderer->SetFloat(ShaderNames::kGrayAmount, _grayFactor);
}

// Rounds to the nearest cell, so a tile sliding through x = 1.6 reads as being in column 2; the
// cell is settled only once the slide has ended.
Vector2Int TileView::GridPosition() const {
    Vector3 p = LocalPosition();
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

void TileView::SetGridPosition(Vector2Int p) {
    SetLocalPosition({static_cast<float>(p.x), static_cast<float>(p.y), 0});
}

}  // namespace ly::Merge2048
