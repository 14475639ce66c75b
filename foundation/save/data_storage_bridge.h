#pragma once
// A store that passes every operation on to another store, so that saved values can point at the
// bridge and the bridge can be pointed at whichever store the game uses.

#include "foundation/save/i_data_storage.h"
#include "platform/engine/asset.h"
#include "platform/engine/interface_object.h"

namespace ly {

class DataStorageBridge : public Asset, public IDataStorage {
public:
    // Editor-set.
    InterfaceObject<IDataStorage> target;

    // Each throws std::logic_error when `target` is unset (after its warning is logged).
    void SaveData(bool forceSave = false) override { Target().SaveData(forceSave); }
    void LoadData() override { Target().LoadData(); }
    void DeleteAllData() override { Target().DeleteAllData(); }
    void DeleteData(const std::string& key) override { Target().DeleteData(key); }
    SavedValue GetValue(const std::string& dataKey, SavedValue defaultValue) override {
        return Target().GetValue(dataKey, std::move(defaultValue));
    }
    void SetValue(const std::string& key, SavedValue data) override {
        Target().SetValue(key, std::move(data));
    }
    void SetValueWithNextSave(const std::string& key, SavedValue data) override {
        Target().SetValueWithNextSave(key, std::move(data));
    }
    bool SaveDataInBackground() override { return Target().SaveDataInBackground(); }
    std::uint64_t EntryWrites() const override { return Target().EntryWrites(); }

private:
    IDataStorage& Target() const;
};

}  // namespace ly
