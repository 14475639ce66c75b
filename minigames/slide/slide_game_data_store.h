#pragma once
// The saved sliding boards, one per grid size: each cell's tile number, under
// "BackupSlidePuzzleSize:{n}".

#include <memory>
#include <string>

#include "foundation/save/i_data_storage.h"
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

class SlideGameDataStore : public Asset {
public:
    using Board = SavedMap<std::shared_ptr<Int2>, int>;

    IDataStorage* dataStore = nullptr;

    static std::string GetBackupKey(int n) { return "BackupSlidePuzzleSize:" + std::to_string(n); }
    // A value of another kind under the key is replaced by an empty board.
    Board GetSavedData(int n) { return dataStore->GetCheckedData(GetBackupKey(n), Board::New()); }
    void SaveData(int n, const Board& board) { dataStore->SetData(GetBackupKey(n), board); }
    void RemoveSavedData(int n) { dataStore->DeleteData(GetBackupKey(n)); }
};

}  // namespace ly
