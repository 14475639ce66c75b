#pragma once
// An in-memory store for tests of code built on saved values: the dictionary rules of the real
// stores without a file.

#include "foundation/save/data_dict.h"
#include "foundation/save/i_data_storage.h"
#include "platform/engine/asset.h"

namespace ly {

class FakeDataStorage : public Asset, public IDataStorage {
public:
    DataDict dict;

    void SaveData(bool) override {}
    void LoadData() override {}
    void DeleteAllData() override { dict = DataDict(); }
    void DeleteData(const std::string& key) override { dict.DeleteData(key); }
    SavedValue GetValue(const std::string& dataKey, SavedValue defaultValue) override {
        return dict.GetValue(dataKey, std::move(defaultValue));
    }
    void SetValue(const std::string& key, SavedValue data) override { dict.SetData(key, std::move(data)); }
};

}  // namespace ly
