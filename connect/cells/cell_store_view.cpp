/*
 * Answers which tiles are on the board and which one lies at a point, working from a cached list
 * of the store's children. The cache remembers components only; whether a tile is active is read
 * at each call, so hiding or showing one needs no rebuild.
 */
#include "connect/cells/cell_store_view.h"

#include <cmath>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"

namespace ly {

namespace {
constexpr float kHalfTile = 0.5f;
}

ICellView* CellStoreView::GetCell(Vector3 worldPosition) {
    for (ICellView* cell : ShowingCells()) {
        Vector3 centre = cell->WorldPosition();
        // The comparison is strict and ignores z. A point exactly halfway between two neighbours,
        // 0.5 from both centres, hits neither.
        if (std::abs(centre.x - worldPosition.x) < kHalfTile &&
            std::abs(centre.y - worldPosition.y) < kHalfTile)
            return cell;
    }
    return nullptr;
}

Vector3 CellStoreView::WorldCenter() const { return Component::GetTransform().Position(); }

const std::vector<CellStoreView::Slot>& CellStoreView::Slots() {
    // Equal counts are not enough, since a child may have been swapped or moved; the pointers are
    // compared in order too.
    bool same = _slots.size() == Owner().ChildCount();
    for (std::size_t i = 0; same && i < _slots.size(); ++i) same = _slots[i].child == Owner().GetChild(i);
    if (!same) {
        _slots.clear();
        for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
            GameObject* child = Owner().GetChild(i);
            ICellView* cell = child->GetComponent<ICellView>();
            // Children without a tile, such as the camera, get a slot with null pointers, because
            // the count must match ChildCount or the cache would be rebuilt at each call.
            _slots.push_back({child, dynamic_cast<Component*>(cell), cell});
        }
    }
    return _slots;
}

std::vector<ICellView*> CellStoreView::ShowingCells() {
    std::vector<ICellView*> cells;
    cells.reserve(Owner().ChildCount());
    for (const Slot& slot : Slots())
        if (slot.component && slot.child->ActiveSelf() && !slot.component->IsDestroyed())
            cells.push_back(slot.cell);
    return cells;
}

MapCameraView* CellStoreView::GetMapCameraView() {
    if (!_mapCameraView) _mapCameraView = Owner().GetComponentInChildren<MapCameraView>(true);
    return _mapCameraView;
}

Camera* CellStoreView::CameraView() {
    MapCameraView* mapCamera = GetMapCameraView();
    return mapCamera ? mapCamera->cam : nullptr;
}

void CellStoreView::Init() {
    if (MapCameraView* mapCamera = GetMapCameraView()) mapCamera->Init();
}

void CellStoreView::DebugLogCellCount() {
    auto count = ShowingCells().size();
    Log::Error("CellCount:" + std::to_string(count) + ", %2=" + std::to_string(count % 2), this);
}

}  // namespace ly
