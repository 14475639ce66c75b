#pragma once
// The saved board under "CurrentData": one record per tile still on the board, in tile-store order,
// with its grid square and its icon index.

#include <memory>

#include "foundation/save/saved_record.h"

namespace ly {

struct CellData : SavedRecordOf<CellData> {
    static constexpr const char* SavedName = "Packs.ConnectBoard.CellData";
    int x = 0;
    int y = 0;
    int iconIndex = 0;
    static void DeclareFields(FieldList<CellData>& f) {
        f.Add("x", &CellData::x).Add("y", &CellData::y).Add("iconIndex", &CellData::iconIndex);
    }
};

struct BoardData : SavedRecordOf<BoardData> {
    static constexpr const char* SavedName = "Packs.ConnectBoard.BoardData";
    SavedList<std::shared_ptr<CellData>> cells = SavedList<std::shared_ptr<CellData>>::New();
    static void DeclareFields(FieldList<BoardData>& f) { f.Add("cells", &BoardData::cells); }
};

}  // namespace ly
