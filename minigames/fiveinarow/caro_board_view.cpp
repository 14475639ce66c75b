/*
 * Shows stones and highlight marks as pooled views on integer cells of the board's local space. No
 * separate grid is kept: the active stone views are the board, and the cell lookup, the win test
 * and the map for the search all read them back. Setup begins a game by setting the size and
 * clearing both pools.
 */
#include "minigames/fiveinarow/caro_board_view.h"
#include "platform/engine.h"

#include <cmath>

namespace ly::Caro {

namespace CellView {

// Rounds to the nearest cell, so a float position such as 6.9999 reads as 7, where a plain cast
// would give 6.
Vector2Int CellView::GridPosition() const {
    Vector3 p = GetTransform().LocalPosition();
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

void CellView::SetGridPosition(Vector2Int p) {
    GetTransform().SetLocalPosition({static_cast<float>(p.x), static_cast<float>(p.y), 0});
}

void CellView::Setup(Vector2Int position, caro::CellType cellType) {
    _cellType = cellType;
    for (const CellTypeToSprite& entry : spriteData)
        if (entry.cellType == cellType) {
            actionSetSprite.Invoke(entry.sprite);
            break;
        }
    SetGridPosition(position);
    Active();
    onPlaced.Invoke();
}

}  // namespace CellView

namespace BoardView {

void BoardView::Setup(int gridSize) {
    _gridSize = gridSize;
    _poolerCellPlace.InActiveAll();
    _poolerHighLight.InActiveAll();
}

std::vector<CellView::CellView*> BoardView::ListCells() {
    std::vector<CellView::CellView*> cells;
    if (!cellPlaceTemplate) return cells;
    for (IObjPooler* pooled : _poolerCellPlace.GetPooler(*cellPlaceTemplate).ListActive())
        if (auto* cell = dynamic_cast<CellView::CellView*>(pooled)) cells.push_back(cell);
    return cells;
}

CellView::CellView* BoardView::GetCell(Vector2Int p) {
    for (CellView::CellView* cell : ListCells())
        if (cell->GridPosition() == p) return cell;
    return nullptr;
}

bool BoardView::Place(Vector2Int p, caro::CellType cellType) {
    if (!IsValidGridPos(p) || GetCell(p)) return false;
    auto* stone = _poolerCellPlace.GetObj<CellView::CellView>(cellPlaceTemplate, &Owner());
    if (!stone) return false;
    stone->Setup(p, cellType);
    // Listed after Setup has activated the new stone, so the win test counts it. The two lists
    // share one order: index 3 in the win line means cells[3], and filtering one list alone would
    // pick the wrong views.
    std::vector<CellView::CellView*> cells = ListCells();
    std::vector<caro::PlacedStone> stones;
    for (CellView::CellView* cell : cells) stones.push_back({cell->GridPosition(), cell->GetCellType()});
    if (std::optional<caro::WinLine> line = caro::FindWinLine(stones, _gridSize)) {
        std::vector<CellView::CellView*> winning;
        for (std::size_t index : line->stones) winning.push_back(cells[index]);
        // A winning stone is reported here alone, not through OnCellPlaced, so a turn started from
        // that callback cannot follow a win.
        if (OnWin) OnWin(line->winner, winning);
    } else if (OnCellPlaced) {
        OnCellPlaced(cellType);
    }
    return true;
}

// Old marks go first, so one set shows at a time; an empty list just clears them.
void BoardView::ShowHighLight(caro::CellType cellType, const std::vector<Vector2Int>& cells) {
    HideHighLight();
    for (Vector2Int p : cells)
        if (IsValidGridPos(p))
            if (auto* mark = _poolerHighLight.GetObj<CellView::CellView>(cellHighLightTemplate, &Owner()))
                mark->Setup(p, cellType);
}

void BoardView::HideHighLight() { _poolerHighLight.InActiveAll(); }

caro::CellMap BoardView::GetDataMap() {
    caro::CellMap map(_gridSize);
    for (CellView::CellView* cell : ListCells())
        if (map.IsValid(cell->GridPosition())) map[cell->GridPosition()] = cell->GetCellType();
    return map;
}

}  // namespace BoardView

}  // namespace ly::Caro
