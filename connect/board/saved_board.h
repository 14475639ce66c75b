#pragma once
// SavedBoard: the board in play as saved data. It is written under "CurrentData", restored at
// set-up when it still fits the board, and dropped when the level changes.

#include <memory>
#include <vector>

#include "connect/board/board_data.h"
#include "connect/cells/i_cell_store_view.h"
#include "connect/cells/position_converter.h"
#include "foundation/save/i_data_storage.h"

namespace ly {

class SavedBoard {
public:
    static constexpr const char* CurrentDataKey = "CurrentData";

    // `dataSource` and `converter` are the board's own field and converter, read as they stand at each
    // call.
    SavedBoard(IDataStorage* const& dataSource, ICellStoreView& store, const PositionConverter& converter);

    // Writes these tiles (the board's tiles in play) under the key.
    void SaveData(const std::vector<ICellView*>& cells);
    std::shared_ptr<BoardData> GetBoardData(const std::vector<ICellView*>& cells) const;
    void CleanData();
    // Shows only the saved tiles with their pictures. False when there is no save or it does not
    // fit this board (the unfit save is dropped); the tiles are then left as dealt.
    bool LoadOldDataIfNeed();
    // Every saved square holds a showing tile of this board, once; a refusal is logged as a warning.
    bool CheckDataSafe(const BoardData& data) const;

private:
    IDataStorage* const& _dataSource;
    ICellStoreView& _store;
    const PositionConverter& _converter;
};

}  // namespace ly
