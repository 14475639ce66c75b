#pragma once
// The saved 2048 board: one entry per tile, its cell and its number, under one key.

#include <memory>
#include <string>

#include "foundation/save/i_data_storage.h"
#include "foundation/save/saved_record.h"
#include "minigames/host/int2.h"
#include "platform/engine.h"

namespace ly {

class Merge2048DataStore : public Asset {
public:
    struct Data : SavedRecordOf<Data> {
        static constexpr const char* SavedName = "GameComponents.MiniGames.Merge2048.Merge2048DataStore+Data";
        std::shared_ptr<Int2> gridPosition;
        int number = 0;
        static void DeclareFields(FieldList<Data>& f) {
            f.Add("gridPosition", &Data::gridPosition).Add("number", &Data::number);
        }
    };
    using DataList = SavedList<std::shared_ptr<Data>>;

    IDataStorage* dataStore = nullptr;
    std::string dataKey = "Merge2048Board";

    void SaveData(const DataList& list) { dataStore->SetData(dataKey, list); }
    // A value of another kind under the key is replaced by an empty board.
    DataList GetSavedData() { return dataStore->GetCheckedData(dataKey, DataList::New()); }
    bool CheckHaveSavedData() { return !GetSavedData().Empty(); }
    void DeleteData() { dataStore->DeleteData(dataKey); }
};

}  // namespace ly
