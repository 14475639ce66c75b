#pragma once
// ShopItem: one tile skin, a configuration asset. Its id is its asset name; whether the player owns
// it is saved under "UnlockedShopItem" + id, with preUnlocked as the first answer. Paying `Cost` is
// the buyer's business: Unlock() only records the purchase.

#include <string>
#include <vector>

#include "connect/skins/i_shop_item.h"
#include "foundation/money/money.h"
#include "foundation/save/i_data_storage.h"
#include "platform/engine/asset.h"

namespace ly {

class ShopItem : public Asset, public IShopItem {
public:
    static constexpr const char* UnlockedKeyPrefix = "UnlockedShopItem";

    IDataStorage* dataStore = nullptr;
    Sprite* avatar = nullptr;
    double cost = 0;
    bool preUnlocked = false;
    std::vector<Sprite*> textures;

    bool Unlocked() override;
    std::string Id() const override { return Name(); }
    Sprite* GetTextureByIndex(int index) override;

    Sprite* Avatar() const { return avatar; }
    Money Cost() const { return cost; }
    void Unlock();
    int TexturesCount() const { return static_cast<int>(textures.size()); }

private:
    std::string UnlockedKey() const { return UnlockedKeyPrefix + Id(); }
};

}  // namespace ly
