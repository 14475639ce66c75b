#pragma once
// ICellStoreView: the tiles of one board template and the camera that shows them.

#include <vector>

#include "connect/cells/i_cell_view.h"
#include "platform/engine/math.h"

namespace ly {

class Camera;

class ICellStoreView {
public:
    virtual ~ICellStoreView() = default;
    // The first showing tile whose centre is less than 0.5 away in x and in y, or nullptr.
    virtual ICellView* GetCell(Vector3 worldPosition) = 0;
    virtual Vector3 WorldCenter() const = 0;
    virtual Vector3 WorldForward() const = 0;
    // Tiles whose own scene object is active, in child order.
    virtual std::vector<ICellView*> ShowingCells() = 0;
    virtual Camera* CameraView() = 0;
    // Fits the camera to the screen.
    virtual void Init() = 0;
};

}  // namespace ly
