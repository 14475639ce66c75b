#include "foundation/save/data_manager.h"

#include <exception>

#include "platform/engine/time.h"

namespace ly {

std::uint64_t DataManager::EntryWrites() const {
    std::uint64_t writes = 0;
    for (const auto& source : dataSources)
        if (IDataStorage* store = source.Value()) writes += store->EntryWrites();
    return writes;
}

void DataManager::NoteChange() {
    if (autoSaveDelay > 0 && _autoSaveDue < 0) _autoSaveDue = Time::RealtimeSinceStartup() + autoSaveDelay;
}

void DataManager::Update() {
    if (autoSaveDelay <= 0) return;
    const std::uint64_t writes = EntryWrites();
    if (writes != _entryWritesSeen) NoteChange();
    _entryWritesSeen = writes;
    if (_autoSaveDue >= 0 && Time::RealtimeSinceStartup() >= _autoSaveDue) AutoSave();
}

void DataManager::AutoSave() {
    _autoSaveDue = -1;
    if (callBackBeforeSaveData.IsBound()) callBackBeforeSaveData.Invoke();
    // The hook's own writes are part of this save, not the start of the next one.
    _entryWritesSeen = EntryWrites();
    bool busy = false;
    for (const auto& source : dataSources)
        if (IDataStorage* store = source.Value()) busy |= !store->SaveDataInBackground();
    if (busy) NoteChange();
}

void DataManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    if (callBackBeforeSaveData.IsBound()) callBackBeforeSaveData.Invoke();
    // One store that cannot write keeps none of the others from writing; the store has told why.
    for (const auto& source : dataSources) {
        if (IDataStorage* store = source.Value()) {
            try {
                store->SaveData(true);
            } catch (const std::exception&) {
            }
        }
    }
    _autoSaveDue = -1;
    _entryWritesSeen = EntryWrites();
}

}  // namespace ly
