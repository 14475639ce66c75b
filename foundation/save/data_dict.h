#pragma once
// The content of one store: a dictionary from string keys to saved values (null allowed).
// A typed read of an absent key stores the default and returns it; for object kinds the default
// object itself becomes the entry, so changes made to it later are changes to the entry.

#include <cstddef>
#include <map>
#include <string>

#include "foundation/save/saved_record.h"

namespace ly {

class DataDict {
public:
    using Entries = std::map<std::string, SavedValue>;

    // Throws SavedTypeError when the entry holds another kind (the entry stays as it is).
    template <typename T>
    T GetData(const std::string& dataKey, T defaultValue) {
        return SavedCodec<T>::FromValue(GetValue(dataKey, SavedCodec<T>::ToValue(defaultValue)));
    }
    // The untyped read: the stored value, or `defaultValue` after storing it.
    const SavedValue& GetValue(const std::string& dataKey, SavedValue defaultValue);
    void SetData(const std::string& key, SavedValue data) { _dict[key] = std::move(data); }
    void DeleteData(const std::string& key) { _dict.erase(key); }

    const Entries& Items() const { return _dict; }
    const SavedValue* Find(const std::string& key) const;
    std::size_t Count() const { return _dict.size(); }

private:
    Entries _dict;
};

}  // namespace ly
