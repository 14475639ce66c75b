#pragma once
// What tapping a skin in the chooser does: an owned skin is put in use; a locked one is bought
// with gold when the player has enough, then put in use.

#include "connect/skins/shop_store.h"
#include "foundation/saved/money_store_object.h"

namespace ly {

enum class SkinChoice { InUse, Bought, NotEnoughGold };

SkinChoice ChooseSkin(ShopStore& store, ShopItem& item, IMoneyStore& gold);

}  // namespace ly
