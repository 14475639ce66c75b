#pragma once
// The five-in-a-row board: placed stones and highlight marks, both pooled, and the win test after
// every stone. Stones are views on integer cells of the board's local space.

#include <functional>
#include <vector>

#include "foundation/pool/pooler.h"
#include "minigames/fiveinarow/caro_rules.h"
#include "minigames/fiveinarow/caro_types.h"
#include "platform/engine/asset.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/animator.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/label.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace ly::Caro {

namespace CellView {
struct CellTypeToSprite {
    caro::CellType cellType;
    Sprite* sprite = nullptr;
};

// A stone (or a highlight mark) of one colour on one cell.
class CellView : public ObjPooler {
public:
    std::vector<CellTypeToSprite> spriteData;
    Hook<Sprite*> actionSetSprite;
    Hook<> onPlaced;  // plays its appearing

    caro::CellType GetCellType() const { return _cellType; }
    Vector2Int GridPosition() const;
    void SetGridPosition(Vector2Int p);
    void Setup(Vector2Int position, caro::CellType cellType);

private:
    caro::CellType _cellType = caro::CellType::O;
};
}  // namespace CellView

namespace BoardView {
class BoardView : public Component {
public:
    static constexpr int ComboToWin = caro::ComboToWin;

    const Template* cellHighLightTemplate = nullptr;
    const Template* cellPlaceTemplate = nullptr;

    std::function<void(caro::CellType)> OnCellPlaced;
    std::function<void(caro::CellType, std::vector<CellView::CellView*>)> OnWin;

    void Setup(int gridSize);
    bool IsValidGridPos(Vector2Int p) const {
        return p.x >= 0 && p.y >= 0 && p.x < _gridSize && p.y < _gridSize;
    }
    CellView::CellView* GetCell(Vector2Int p);
    bool Place(Vector2Int p, caro::CellType cellType);
    void ShowHighLight(caro::CellType cellType, const std::vector<Vector2Int>& cells);
    void HideHighLight();
    caro::CellMap GetDataMap();
    std::vector<CellView::CellView*> ListCells();
    int GridSize() const { return _gridSize; }

private:
    Pooler _poolerHighLight, _poolerCellPlace;
    int _gridSize = 15;
};
}  // namespace BoardView

}  // namespace ly::Caro
