#pragma once
// A fixed gold bonus paid as a shower of coins: each of the 20 coins credits its share as it lands
// on the gold counter. The bonus is meant to follow a rewarded advert (a ButtonReward whose success
// hook calls AddBonusGoldAndClose).

#include <string>

#include "foundation/money/dollar_fly_up_controller.h"
#include "foundation/popup/popup.h"
#include "foundation/saved/money_store_object.h"

namespace ly {

class PopupGetGold : public Popup {
public:
    static constexpr int kCoinCount = 20;
    static constexpr float kCoinIntervalSeconds = 0.04f;

    // Editor-set.
    DollarFlyUpController* dollarFlyUpController = nullptr;
    double vipGoldBonus = 0;
    MoneyStoreObject* moneyStoreObject = nullptr;
    Hook<const std::string&> actionSetString;

    void OnOpen() override;
    double GetBonusGold() const { return vipGoldBonus; }
    void AddBonusGoldAndClose();
};

}  // namespace ly
