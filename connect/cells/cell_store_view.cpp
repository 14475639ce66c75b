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
        if (std::abs(centre.x - worldPosition.x) < kHalfTile &&
            std::abs(centre.y - worldPosition.y) < kHalfTile)
            return cell;
    }
    return nullptr;
}

Vector3 CellStoreView::WorldCenter() const { return Component::GetTransform().Position(); }

std::vector<ICellView*> CellStoreView::ShowingCells() {
    std::vector<ICellView*> cells;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        GameObject* child = Owner().GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (auto* cell = child->GetComponent<ICellView>()) cells.push_back(cell);
    }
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
