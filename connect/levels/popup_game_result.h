#pragma once
// PopupGameResult: the level-cleared popup. It shows the gold earned on the board, offers to pay it
// a second time (after a rewarded advert, bound in the scene) and runs the "next" callback.
// Before the pet yard is open it says from which level it opens; afterwards it shows the score
// table's entry instead.

#include <functional>

#include "foundation/money/dollar_fly_up_controller.h"
#include "foundation/popup/popup.h"
#include "foundation/saved/money_store_object.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine.h"
#include "shell/text/text_localize_data.h"

namespace ly {

class PopupGameResult : public Popup {
public:
    // Editor-set.
    MoneyStoreObject* goldInLevel = nullptr;
    MoneyStoreObject* goldData = nullptr;
    DollarFlyUpController* dollarFlyUpController = nullptr;
    SavedDataIntObject* levelIndex = nullptr;
    Label* doubleBonusView = nullptr;
    SavedDataIntObject* requireLevelIndexToGetPet = nullptr;
    Label* requireLevelMessageView = nullptr;
    TextLocalizeData* requireLevelMessage = nullptr;  // holds "{0}"
    GameObject* groupRequireLevel = nullptr;
    GameObject* groupLeaderboard = nullptr;
    Hook<> onOpen;

    void Open(std::function<void()> callBack);
    void ClickDoubleReward();
    void ClickNext();

    void OnOpen() override;

private:
    std::function<void()> _callBack;
};

// "+" and the amount as a plain decimal number, as the popup shows it.
std::string DoubleBonusText(double gold);

}  // namespace ly
