#include "rewards/gifts/popup_get_gold.h"

#include "foundation/saved/number_text.h"

namespace ly {

void PopupGetGold::OnOpen() { actionSetString.Raise("+" + DefaultNumberText(GetBonusGold())); }

void PopupGetGold::AddBonusGoldAndClose() {
    double perCoin = GetBonusGold() / kCoinCount;
    // The gold asset outlives the coins; this popup may not.
    auto pay = [gold = moneyStoreObject, perCoin] {
        if (gold) gold->SetMoney(gold->Money() + perCoin);
    };
    FlyUpCoins(dollarFlyUpController, {0.5f, 0.5f, 0}, kCoinCount, kCoinIntervalSeconds, nullptr, pay);
    Close();
}

}  // namespace ly
