/*
 * Creates the pool on the first request and returns null, with nothing set up, when it yields no
 * effect.
 */
#include "connect/cells/cell_destroyed_animate_generator.h"

namespace ly {

CellDestroyedAnimView* CellDestroyedAnimateGenerator::Generate(ICellView& tile) {
    if (!_pooler) _pooler = std::make_unique<Pooler>();
    auto* effect = _pooler->GetObj<CellDestroyedAnimView>(template_, &Owner());
    if (effect) effect->Setup(tile);
    return effect;
}

}  // namespace ly
