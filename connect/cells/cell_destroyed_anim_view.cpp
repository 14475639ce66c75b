#include "connect/cells/cell_destroyed_anim_view.h"

namespace ly {

void CellDestroyedAnimView::Setup(ICellView& tile) {
    if (view) {
        view->SetIconIndex(tile.IconIndex());
        view->SetSkin(tile.Skin());
    }
    GetTransform().SetPosition(tile.WorldPosition());
    GetTransform().SetRotation(tile.GetTransform().Rotation());
    Active();
    StopRoutine(_life);
    _life = StartRoutine(IeReturnToPool());
}

Routine CellDestroyedAnimView::IeReturnToPool() {
    co_await Seconds(aliveTime);
    Inactive();
}

CellDestroyedAnimView* CellDestroyedAnimateGenerator::Generate(ICellView& tile) {
    if (!_pooler) _pooler = std::make_unique<Pooler>();
    auto* effect = _pooler->GetObj<CellDestroyedAnimView>(template_, &Owner());
    if (effect) effect->Setup(tile);
    return effect;
}

}  // namespace ly
