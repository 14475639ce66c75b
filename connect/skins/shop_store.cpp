/*
 * Keeps the choice of skin as an id in the data store and resolves it against the item list at
 * each read, so CurrentItem, IsUsing and Select hold no cached choice.
 */
#include "connect/skins/shop_store.h"

namespace ly {

ShopItem* ShopStore::DefaultShopItem() const {
    for (auto* item : items)
        if (item->Unlocked()) return item;
    return items.empty() ? nullptr : items.front();
}

ShopItem* ShopStore::CurrentItem() {
    ShopItem* fallback = DefaultShopItem();
    if (!fallback) return nullptr;
    // The check rejects a saved id that names no item.
    std::string usingId = dataStore->GetCheckedData<std::string>(
        UsingItemIdKey, fallback->Id(), [this](const std::string& id) { return GetItemById(id) != nullptr; });
    ShopItem* chosen = GetItemById(usingId);
    return chosen ? chosen : fallback;
}

bool ShopStore::IsUsing(const IShopItem& item) {
    // Through CurrentItem, so that a chooser marks the fallback when the saved skin is gone.
    ShopItem* current = CurrentItem();
    return current && current->Id() == item.Id();
}

void ShopStore::Select(const IShopItem& item) {
    // Saved before the event, because listeners call CurrentItem and must see the new skin.
    dataStore->SetData<std::string>(UsingItemIdKey, item.Id());
    _onSkinChanged.Raise();
}

ShopItem* ShopStore::GetItemById(const std::string& id) const {
    for (auto* item : items)
        if (item->Id() == id) return item;
    return nullptr;
}

}  // namespace ly
