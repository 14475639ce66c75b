#pragma once
// IDataStorage: the one door features use to reach a saved-data store.
//     int level = store.GetData("Level", 1);                     // absent: stores 1 and returns it
//     store.SetData("LastTimePlay", DateTime::Now());
//     auto owned = store.GetData("Owned", SavedSet<std::string>::New());   // shared with the store
//     store.SetData("CurrentData", nullptr);
// A typed read of an entry of another kind throws SavedTypeError (see saved_codec.h for the rules).

#include <cstddef>
#include <string>

#include "foundation/save/saved_record.h"

namespace ly {

class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    virtual void SaveData(bool forceSave = false) = 0;
    virtual void LoadData() = 0;
    virtual void DeleteAllData() = 0;
    virtual void DeleteData(const std::string& key) = 0;
    // Untyped read and write; GetData and SetData go through these.
    virtual SavedValue GetValue(const std::string& dataKey, SavedValue defaultValue) = 0;
    virtual void SetValue(const std::string& key, SavedValue data) = 0;

    template <typename T>
    T GetData(const std::string& dataKey, T defaultValue) {
        return SavedCodec<T>::FromValue(GetValue(dataKey, SavedCodec<T>::ToValue(defaultValue)));
    }
    template <typename T>
    void SetData(const std::string& key, const T& data) {
        SetValue(key, SavedCodec<T>::ToValue(data));
    }
    void SetData(const std::string& key, const char* data) { SetValue(key, std::string(data)); }
    void SetData(const std::string& key, std::nullptr_t) { SetValue(key, SavedValue()); }
};

}  // namespace ly
