/*
 * Places a pooled effect over the removed tile with the same picture and skin, activates it and
 * times its return.
 */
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
    // A timer left from an earlier use would end this one early.
    StopRoutine(_life);
    _life = StartRoutine(IeReturnToPool());
}

Routine CellDestroyedAnimView::IeReturnToPool() {
    co_await Seconds(aliveTime);
    Inactive();
}

}  // namespace ly
