#pragma once
// PopupGameResult: the level-cleared popup. It shows the gold earned on the board, offers to pay it
// a second time (after a rewarded advert, bound in the scene; once per level, remembered in the
// save) and runs the "next" callback.
// Before the pet yard is open it says from which level it opens; afterwards it shows the score
// table's entry instead.

#include <functional>
#include <optional>

#include "foundation/money/dollar_fly_up_controller.h"
#include "foundation/popup/popup.h"
#include "foundation/saved/money_store_object.h"
#include "foundation/saved/saved_data_objects.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"
#include "platform/engine/math.h"
#include "shell/text/text_localize_data.h"

namespace ly {

// The saved amounts a level's double gold moves, apart from the popup, so that an advert that ends
// after the popup is gone still pays.
struct DoubleGold {
    MoneyStoreObject* goldInLevel = nullptr;
    MoneyStoreObject* gold = nullptr;
    SavedDataIntObject* levelIndex = nullptr;
    SavedDataIntObject* doubledLevel = nullptr;  // the level whose gold was last doubled, -1 for none

    bool PaidForThisLevel() const;
    // Pays the level's gold again unless it was paid for this level already: through the coin fly-up
    // from `viewport` when there is one, else at once.
    void Pay(DollarFlyUpController* flyUp, Vector3 viewport) const;
};

class PopupGameResult : public Popup {
public:
    // Editor-set.
    MoneyStoreObject* goldInLevel = nullptr;
    MoneyStoreObject* goldData = nullptr;
    DollarFlyUpController* dollarFlyUpController = nullptr;
    SavedDataIntObject* levelIndex = nullptr;
    SavedDataIntObject* doubledLevel = nullptr;
    Label* doubleBonusView = nullptr;
    // The two buttons: "Next" stands alone, centred, once the level's gold was doubled.
    Handle<GameObject> doubleGoldButton;
    Handle<GameObject> nextButton;
    SavedDataIntObject* requireLevelIndexToGetPet = nullptr;
    Label* requireLevelMessageView = nullptr;
    TextLocalizeData* requireLevelMessage = nullptr;  // holds "{0}"
    GameObject* groupRequireLevel = nullptr;
    GameObject* groupLeaderboard = nullptr;
    Hook<> onOpen;

    using Popup::Open;  // the plain opening stays reachable beside this one
    void Open(std::function<void()> callBack);
    void ClickDoubleReward();
    DoubleGold Accounts() const { return {goldInLevel, goldData, levelIndex, doubledLevel}; }
    void ClickNext();

    void OnOpen() override;

private:
    void ShowAmountAndButtons();

    std::function<void()> _callBack;
    std::optional<float> _nextPairedX;
};

// "+" and the amount as a plain decimal number, as the popup shows it.
std::string DoubleBonusText(double gold);

}  // namespace ly
