/*
 * Turns the tiles in play into records of grid square and picture index, and turns such records
 * back into showing tiles. Both directions go through the converter, so a save holds squares, not
 * world positions. Restoring checks the whole save before it hides a tile, so a refused save
 * leaves the deal untouched and is overwritten with null. Without a data source nothing is
 * written, and loading returns false.
 */
#include "connect/board/saved_board.h"

#include <set>
#include <string>
#include <utility>

#include "platform/engine/log.h"

namespace ly {

SavedBoard::SavedBoard(IDataStorage* const& dataSource, ICellStoreView& store,
                       const PositionConverter& converter)
    : _dataSource(dataSource), _store(store), _converter(converter) {}

void SavedBoard::SaveData(const std::vector<ICellView*>& cells) {
    if (_dataSource) _dataSource->SetData(CurrentDataKey, GetBoardData(cells));
}

std::shared_ptr<BoardData> SavedBoard::GetBoardData(const std::vector<ICellView*>& cells) const {
    auto data = std::make_shared<BoardData>();
    for (ICellView* cell : cells) {
        auto record = std::make_shared<CellData>();
        const Vector2Int square = _converter.GridPosition(cell->WorldPosition());
        record->x = square.x;
        record->y = square.y;
        record->iconIndex = cell->IconIndex();
        data->cells.Add(record);
    }
    return data;
}

void SavedBoard::CleanData() {
    if (_dataSource) _dataSource->SetData(CurrentDataKey, nullptr);
}

bool SavedBoard::LoadOldDataIfNeed() {
    const auto data = _dataSource
                          ? _dataSource->GetCheckedData<std::shared_ptr<BoardData>>(CurrentDataKey, nullptr)
                          : nullptr;
    if (!data) return false;
    if (!CheckDataSafe(*data)) {
        CleanData();
        return false;
    }
    // The list is taken before hiding because ShowingCells returns only active tiles; the search
    // below needs the hidden ones too.
    const auto cells = _store.ShowingCells();
    for (ICellView* cell : cells) cell->Hide();
    for (const auto& saved : data->cells) {
        const Vector2Int square{saved->x, saved->y};
        for (ICellView* cell : cells) {
            if (_converter.GridPosition(cell->WorldPosition()) != square) continue;
            cell->SetIconIndex(saved->iconIndex);
            cell->Show();
            break;
        }
    }
    return true;
}

// A saved board is outside input: it is resumed only when every tile is a square of this board, met
// once, with a picture index the deal could have given (the skin shows any such index).
bool SavedBoard::CheckDataSafe(const BoardData& data) const {
    const auto refuse = [](const std::string& why) {
        Log::Warning(std::string("Saved board \"") + CurrentDataKey + "\" " + why + "; dealing a new board");
        return false;
    };
    if (!data.cells) return refuse("has no cell list");
    std::set<std::pair<int, int>> squares;
    for (const auto& saved : data.cells) {
        if (!saved) return refuse("holds a null tile");
        // GetCell searches showing tiles only, so this check must run while the dealt tiles are
        // still shown.
        if (!_store.GetCell(_converter.WorldPosition({saved->x, saved->y})))
            return refuse("holds a tile off the board");
        // Two records for square (2, 1) would restore a single tile, the later picture replacing
        // the earlier, and leave the board one tile short.
        if (!squares.insert({saved->x, saved->y}).second) return refuse("holds a square twice");
        if (saved->iconIndex < 0) return refuse("holds a negative picture index");
    }
    return true;
}

}  // namespace ly
