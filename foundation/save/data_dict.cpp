/*
 * Looks entries up by key; GetValue adds a missing one, Find does not.
 */
#include "foundation/save/data_dict.h"

namespace ly {

const SavedValue& DataDict::GetValue(const std::string& dataKey, SavedValue defaultValue) {
    // An existing entry wins, even a null one.
    return _dict.try_emplace(dataKey, std::move(defaultValue)).first->second;
}

const SavedValue* DataDict::Find(const std::string& key) const {
    auto it = _dict.find(key);
    return it == _dict.end() ? nullptr : &it->second;
}

}  // namespace ly
