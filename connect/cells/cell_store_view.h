#pragma once
// CellStoreView: the tile store of a board template. Its direct children carry the tiles; a child
// whose object is active is on the board.

#include <vector>

#include "connect/cells/i_cell_store_view.h"
#include "connect/cells/map_camera_view.h"
#include "platform/engine/component.h"

namespace ly {

class CellStoreView : public Component, public ICellStoreView {
public:
    ICellView* GetCell(Vector3 worldPosition) override;
    Vector3 WorldCenter() const override;
    Vector3 WorldForward() const override { return {0, 0, 1}; }
    std::vector<ICellView*> ShowingCells() override;
    Camera* CameraView() override;
    void Init() override;

    MapCameraView* GetMapCameraView();
    // Development aid: how many tiles are on the board and whether that count is even.
    void DebugLogCellCount();

private:
    // Each child's tile, found once: the stuck test reads the showing tiles after every removal, and
    // looking the component up again each time cost more than the scan itself.
    struct Slot {
        GameObject* child;
        Component* component;  // the tile's component, or null
        ICellView* cell;
    };
    const std::vector<Slot>& Slots();

    MapCameraView* _mapCameraView = nullptr;
    std::vector<Slot> _slots;
};

}  // namespace ly
