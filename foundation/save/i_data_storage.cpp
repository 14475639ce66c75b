/*
 * Holds the non-template parts of the store interface: the warning for refused values and a
 * counter built on the checked read.
 */
#include "foundation/save/i_data_storage.h"

#include <limits>

#include "platform/engine/log.h"

namespace ly {

void IDataStorage::WarnUnusableSavedValue(const std::string& dataKey, const std::string& why) {
    Log::Warning("Saved value \"" + dataKey + "\" is unusable (" + why + "); using its default");
}

std::int32_t IDataStorage::CountUp(const std::string& dataKey) {
    std::int32_t count = GetCheckedData<std::int32_t>(dataKey, 0, [](std::int32_t v) { return v >= 0; });
    // A stored 4 becomes 5; 2,147,483,647 stays, as one more would overflow.
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    SetData(dataKey, count);
    return count;
}

}  // namespace ly
