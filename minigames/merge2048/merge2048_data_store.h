/*
 * Converts between the 2048 board and one stored list of tile records. The game builds a whole
 * list and saves it in one call, replacing what the key held; on restore it gets the list back and
 * checks each entry itself. Deleting the key ends the saved game.
 */
#pragma once
// The saved 2048 board: one entry per tile, its cell and its number, under one key.

#include <memory>
#include <string>

#include "foundation/save/i_data_storage.h"
#include "foundation/save/saved_record.h"
#include "minigames/host/int2.h"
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

namespace ly {

// The methods use dataStore without a null check, so it has to be set before the first call.
class Merge2048DataStore : public Asset {
public:
    struct Data : SavedRecordOf<Data> {
        static constexpr const char* SavedName = "GameComponents.MiniGames.Merge2048.Merge2048DataStore+Data";
        // May be null in a loaded record, as may the record itself, so readers test both.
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
    // Loads the whole list to decide; a missing board, an empty one and a value of another kind
    // all count as no saved data.
    bool CheckHaveSavedData() { return !GetSavedData().Empty(); }
    void DeleteData() { dataStore->DeleteData(dataKey); }
};

}  // namespace ly
