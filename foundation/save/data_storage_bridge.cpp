/*
 * Resolves the bridge's target anew for each operation, throwing where it is unset.
 */
#include "foundation/save/data_storage_bridge.h"

#include <stdexcept>

namespace ly {

IDataStorage& DataStorageBridge::Target() const {
    IDataStorage* store = target.Value();
    if (!store) throw std::logic_error("store bridge " + Name() + " has no target");
    return *store;
}

}  // namespace ly
