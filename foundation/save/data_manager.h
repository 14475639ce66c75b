#pragma once
// Writes every store to its file when the app goes to the background, after the before-save hook
// (which saves the board in play). Nothing happens when the app comes back.

#include <vector>

#include "foundation/save/i_data_storage.h"
#include "platform/engine/interface_object.h"
#include "platform/engine.h"

namespace ly {

class DataManager : public Component {
public:
    // Editor-set.
    Hook<> callBackBeforeSaveData;
    std::vector<InterfaceObject<IDataStorage>> dataSources;

protected:
    void OnApplicationPause(bool paused) override;
};

}  // namespace ly
