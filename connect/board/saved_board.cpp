#include "connect/board/saved_board.h"

namespace ly {

SavedBoard::SavedBoard(IDataStorage* const& dataSource, ICellStoreView& store, const PositionConverter& converter)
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
    const auto data =
        _dataSource ? _dataSource->GetData<std::shared_ptr<BoardData>>(CurrentDataKey, nullptr) : nullptr;
    if (!data || !CheckDataSafe(*data)) return false;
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

bool SavedBoard::CheckDataSafe(const BoardData& data) const {
    for (const auto& saved : data.cells)
        if (!saved || !_store.GetCell(_converter.WorldPosition({saved->x, saved->y}))) return false;
    return true;
}

}  // namespace ly
