/*
 * Puts a skin in use, charging its cost first if it is locked; short gold returns before anything
 * is charged, unlocked or selected.
 */
#include "connect/skins/skin_purchase.h"

namespace ly {

SkinChoice ChooseSkin(ShopStore& store, ShopItem& item, IMoneyStore& gold) {
    SkinChoice choice = SkinChoice::InUse;
    if (!item.Unlocked()) {
        if (gold.Money() < item.cost) return SkinChoice::NotEnoughGold;
        gold.SetMoney(gold.Money() - item.cost);
        item.Unlock();
        choice = SkinChoice::Bought;
    }
    store.Select(item);
    return choice;
}

}  // namespace ly
