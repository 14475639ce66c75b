#pragma once
// ShopStore: the tile skins in shop order, which one is in use (saved under "UsingItemShop") and
// the change event the board repaints on. Until the player picks one, the first unlocked skin is
// used, and a saved id that names no skin any more falls back to it as well.

#include <string>
#include <vector>

#include "connect/skins/i_shop_store.h"
#include "connect/skins/shop_item.h"

namespace ly {

class ShopStore : public Asset, public IShopStore {
public:
    static constexpr const char* UsingItemIdKey = "UsingItemShop";

    IDataStorage* dataStore = nullptr;
    std::vector<ShopItem*> items;

    Event<>& OnSkinChanged() override { return _onSkinChanged; }
    ShopItem* CurrentItem() override;

    const std::vector<ShopItem*>& Items() const { return items; }
    bool IsUsing(const IShopItem& item);
    // Saves the choice and raises OnSkinChanged, even when the skin is already in use.
    void Select(const IShopItem& item);
    ShopItem* GetItemById(const std::string& id) const;
    // The first unlocked skin, else the first skin; nullptr with no skins.
    ShopItem* DefaultShopItem() const;

private:
    Event<> _onSkinChanged;
};

}  // namespace ly
