#pragma once
// A price button, shared by the egg shop and the food shop: it shows its price, looks payable only
// while the gold covers it, and on a tap runs the purchase first, then takes the price.

#include <functional>
#include <vector>

#include "foundation/money/money.h"
#include "foundation/saved/money_store_object.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"

namespace ly {

class ButtonBuyView : public Component {
public:
    // Editor-set.
    IMoneyStore* goldStore = nullptr;
    GameObject* groupActive = nullptr;
    GameObject* groupInactive = nullptr;
    std::vector<Label*> costView;

    void Setup(Money foodDataCost, std::function<void()> buyAction);
    bool CanBuy();
    void UpdateActive();
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Money _targetCost;
    std::function<void()> _buyAction;
    Subscription _goldSubscription;
};

}  // namespace ly
