/*
 * Turns each storage call into one line of text prefixed with the asset's name, so stores sharing
 * a journal can be checked for their order relative to each other. No data is kept, so a read does
 * not reflect earlier writes.
 */
#pragma once
// A store for tests that records every call made on it, in order, into a shared journal.

#include <string>
#include <vector>

#include "foundation/save/i_data_storage.h"
#include "platform/engine/asset.h"

namespace ly {

class RecordingDataStorage : public Asset, public IDataStorage {
public:
    // Not owned. Set it before the first call, since Note writes straight through it.
    std::vector<std::string>* journal = nullptr;

    void SaveData(bool forceSave) override { Note(forceSave ? "SaveData(true)" : "SaveData(false)"); }
    void LoadData() override { Note("LoadData"); }
    void DeleteAllData() override { Note("DeleteAllData"); }
    void DeleteData(const std::string& key) override { Note("DeleteData " + key); }
    SavedValue GetValue(const std::string& dataKey, SavedValue defaultValue) override {
        Note("GetValue " + dataKey + " " + DescribeValue(defaultValue));
        // The caller's default is journalled but not returned.
        return 42;
    }
    void SetValue(const std::string& key, SavedValue data) override {
        Note("SetValue " + key + " " + DescribeValue(data));
    }

private:
    void Note(const std::string& call) { journal->push_back(Name() + ": " + call); }
};

}  // namespace ly
