#pragma once
// Builds a board template subtree in code: a tile store with one tile per grid square (tile (x, y)
// centred at local (x, y)) and the store's camera, fitted to the board plus its ring of free
// squares. Board templates are text grids, so the game and the tests both build them here.

#include <memory>
#include <vector>

#include "connect/cells/map_camera_view.h"
#include "connect/cells/mat_setting.h"
#include "connect/cells/material_cache_helper.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace ly {

struct CellLook {
    MaterialCacheHelper* materialCacheHelper = nullptr;
    MatSetting defaultMatSetting;
    MatSetting highLightMatSetting;
    // Drawn under each tile's picture (and hidden with it); nullptr draws none.
    Sprite* tilePicture = nullptr;
    // Pictures of the hint and special markers; nullptr draws a plain square.
    Sprite* hintPicture = nullptr;
    Sprite* specialPicture = nullptr;
    Vector2 defaultCameraAspect{9, 16};
    TargetAspect targetAspect = TargetAspect::Width;
    // Parts of the layout screen (fractions of its width and height from the bottom left) where the
    // tiles may lie, clear of the buttons around the board. The camera fits the board into the one
    // that shows its tiles biggest. None: the board and its ring fill the screen's middle.
    std::vector<Rect> boardAreas;
};

// Root: "CellStore" with a CellStoreView; children: one "Cell" per square (CellView with "view"
// holding the SpriteRenderer, inactive "hintView" and "specialView"), then "MapCamera".
std::unique_ptr<GameObject> BuildCellStore(const std::vector<Vector2Int>& squares, const CellLook& look);

// The vanish effect of a removed tile: a CellDestroyedAnimView over a tile look that swells and
// fades for aliveTime.
std::unique_ptr<GameObject> BuildCellDestroyedAnim(const CellLook& look, float aliveTime);

}  // namespace ly
