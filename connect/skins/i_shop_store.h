#pragma once
// IShopStore: the skin in use, as the board reads it. OnSkinChanged is raised on every Select,
// also of the skin already in use, so the board repaints its tiles.

#include "connect/skins/i_shop_item.h"
#include "platform/engine/event.h"

namespace ly {

class IShopStore {
public:
    virtual ~IShopStore() = default;
    virtual Event<>& OnSkinChanged() = 0;
    // The skin in use; nullptr only when the store has no skins at all.
    virtual IShopItem* CurrentItem() = 0;
};

}  // namespace ly
