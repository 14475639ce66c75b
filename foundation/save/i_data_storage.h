#pragma once
// IDataStorage: the one door features use to reach a saved-data store.
//     int level = store.GetData("Level", 1);                     // absent: stores 1 and returns it
//     store.SetData("LastTimePlay", DateTime::Now());
//     auto owned = store.GetData("Owned", SavedSet<std::string>::New());   // shared with the store
//     store.SetData("CurrentData", nullptr);
// A typed read of an entry of another kind throws SavedTypeError (see saved_codec.h for the rules).
// A save is outside input: a value that indexes, sizes or names something is read with
//     int level = store.GetCheckedData("LevelIndex", 0, [](int v) { return v >= 0; });
// which replaces an entry of another kind, or one the check refuses, by the default with a warning.

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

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
    // For autosave: a forced save whose file is written off the main thread where the store can do
    // that (by default at once; false while an earlier such write still runs: ask again later), and
    // how many entries were written so far, which autosave watches (0 from stores that cannot tell).
    virtual bool SaveDataInBackground() {
        SaveData(true);
        return true;
    }
    virtual std::uint64_t EntryWrites() const { return 0; }
    // A write that rides along with the next save instead of asking autosave for one, for a value
    // that changes every few seconds (the next forced save still writes it).
    virtual void SetValueWithNextSave(const std::string& key, SavedValue data) {
        SetValue(key, std::move(data));
    }

    template <typename T>
    T GetData(const std::string& dataKey, T defaultValue) {
        return SavedCodec<T>::FromValue(GetValue(dataKey, SavedCodec<T>::ToValue(defaultValue)));
    }
    template <typename T>
    void SetData(const std::string& key, const T& data) {
        SetValue(key, SavedCodec<T>::ToValue(data));
    }
    template <typename T>
    void SetDataWithNextSave(const std::string& key, const T& data) {
        SetValueWithNextSave(key, SavedCodec<T>::ToValue(data));
    }
    template <typename T, typename Check>
    T GetCheckedData(const std::string& dataKey, T defaultValue, const Check& acceptable) {
        try {
            T value = GetData<T>(dataKey, defaultValue);
            if (acceptable(value)) return value;
            WarnUnusableSavedValue(dataKey, SavedValueText(value));
        } catch (const SavedTypeError& error) {
            WarnUnusableSavedValue(dataKey, error.what());
        }
        SetData(dataKey, defaultValue);
        return defaultValue;
    }
    // Any value of the kind will do; only another kind is replaced.
    template <typename T>
    T GetCheckedData(const std::string& dataKey, T defaultValue) {
        return GetCheckedData(dataKey, std::move(defaultValue), [](const T&) { return true; });
    }
    // A saved counter one up, held at the int range; a negative or unusable count starts again at 0.
    std::int32_t CountUp(const std::string& dataKey);
    void SetData(const std::string& key, const char* data) { SetValue(key, std::string(data)); }
    void SetData(const std::string& key, std::nullptr_t) { SetValue(key, SavedValue()); }

private:
    static void WarnUnusableSavedValue(const std::string& dataKey, const std::string& why);
    template <typename T>
    static std::string SavedValueText(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_arithmetic_v<T>)
            return std::to_string(value);
        else if constexpr (std::is_same_v<T, std::string>)
            return "\"" + value + "\"";
        else
            return "an unusable " + DescribeValue(SavedCodec<T>::ToValue(value));
    }
};

}  // namespace ly
