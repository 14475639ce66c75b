#include "foundation/save/data_manager.h"

namespace ly {

void DataManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    if (callBackBeforeSaveData.IsBound()) callBackBeforeSaveData.Invoke();
    for (const auto& source : dataSources)
        if (IDataStorage* store = source.Value()) store->SaveData(true);
}

}  // namespace ly
