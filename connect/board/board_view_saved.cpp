// The board in play as saved data: written under "CurrentData", restored at set-up when it still
// fits the board, dropped when the level changes.

#include <set>
#include <string>
#include <utility>

#include "connect/board/board_view.h"

namespace ly {

void BoardView::SaveData() {
    if (dataSource) dataSource->SetData(CurrentDataKey, GetBoardData());
}

std::shared_ptr<BoardData> BoardView::GetBoardData() {
    // A paused board has hidden its tiles for a while; they are still the board in play.
    const auto cells = Pausing() ? _hidingCellsByPause : ShowingCells();
    auto data = std::make_shared<BoardData>();
    for (ICellView* cell : cells) {
        auto record = std::make_shared<CellData>();
        const Vector2Int square = _positionConverter.GridPosition(cell->WorldPosition());
        record->x = square.x;
        record->y = square.y;
        record->iconIndex = cell->IconIndex();
        data->cells.Add(record);
    }
    return data;
}

void BoardView::CleanData() {
    if (dataSource) dataSource->SetData(CurrentDataKey, nullptr);
}

void BoardView::LoadOldDataIfNeed() {
    const auto data = dataSource ? dataSource->GetCheckedData<std::shared_ptr<BoardData>>(CurrentDataKey, nullptr)
                                 : nullptr;
    if (!data || !CheckDataSafe(*data)) {
        if (data) CleanData();
        ResetGoldInGameData();
        return;
    }
    const auto cells = ShowingCells();
    for (ICellView* cell : cells) cell->Hide();
    for (const auto& saved : data->cells) {
        const Vector2Int square{saved->x, saved->y};
        for (ICellView* cell : cells) {
            if (_positionConverter.GridPosition(cell->WorldPosition()) != square) continue;
            cell->SetIconIndex(saved->iconIndex);
            cell->Show();
            break;
        }
    }
}

// A saved board is outside input: it is resumed only when every tile is a square of this board, met
// once, with a picture index the deal could have given (the skin shows any such index).
bool BoardView::CheckDataSafe(const BoardData& data) {
    const auto refuse = [this](const std::string& why) {
        Log::Warning(std::string("Saved board \"") + CurrentDataKey + "\" " + why + "; dealing a new board", this);
        return false;
    };
    if (!data.cells) return refuse("has no cell list");
    ICellStoreView* store = CellStoreView();
    std::set<std::pair<int, int>> squares;
    for (const auto& saved : data.cells) {
        if (!saved) return refuse("holds a null tile");
        if (!store->GetCell(_positionConverter.WorldPosition({saved->x, saved->y})))
            return refuse("holds a tile off the board");
        if (!squares.insert({saved->x, saved->y}).second) return refuse("holds a square twice");
        if (saved->iconIndex < 0) return refuse("holds a negative picture index");
    }
    return true;
}

void BoardView::ResetGoldInGameData() {
    if (goldInGameData) goldInGameData->SetValue(0);
}

}  // namespace ly
