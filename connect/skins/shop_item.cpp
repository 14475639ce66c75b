/*
 * Answers a skin's owned flag through its data store and picks tile pictures by wrapped index.
 */
#include "connect/skins/shop_item.h"

#include "platform/engine/log.h"

namespace ly {

bool ShopItem::Unlocked() { return dataStore->GetCheckedData<bool>(UnlockedKey(), preUnlocked); }

void ShopItem::Unlock() { dataStore->SetData<bool>(UnlockedKey(), true); }

Sprite* ShopItem::GetTextureByIndex(int index) {
    int count = TexturesCount();
    if (count == 0) {
        Log::Error("Skin Textures Is Empty", this);
        return nullptr;
    }
    // The remainder keeps the sign of index: with 10 pictures, -1 stays -1 and becomes slot 9.
    int slot = index % count;
    return textures[slot < 0 ? slot + count : slot];
}

}  // namespace ly
