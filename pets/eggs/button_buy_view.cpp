/*
 * Holds a price and a purchase action, and weighs the price against the gold on each gold event
 * while enabled and again at the tap.
 */
#include "pets/eggs/button_buy_view.h"

namespace ly {

void ButtonBuyView::Setup(Money foodDataCost, std::function<void()> buyAction) {
    _targetCost = foodDataCost;
    _buyAction = std::move(buyAction);
    for (Label* label : costView)
        if (label) label->SetText(foodDataCost.ToString(4));
    UpdateActive();
}

bool ButtonBuyView::CanBuy() { return goldStore && _targetCost <= Money(goldStore->Money()); }

void ButtonBuyView::UpdateActive() {
    bool canBuy = CanBuy();
    if (groupActive) groupActive->SetActive(canBuy);
    if (groupInactive) groupInactive->SetActive(!canBuy);
}

void ButtonBuyView::OnClick() {
    if (!CanBuy()) return;
    // The purchase may set this button up again (its row refreshes): run and charge what was tapped.
    Money cost = _targetCost;
    // The local copy stays whole if the action calls Setup, which replaces _buyAction.
    if (auto action = _buyAction) action();
    // Gold is read afresh here, so a change made by the action is kept.
    goldStore->SetMoney(double(Money(goldStore->Money()) - cost));
}

void ButtonBuyView::OnEnable() {
    if (!goldStore) return;
    _goldSubscription = goldStore->OnMoneyChanged().Listen([this] { UpdateActive(); });
    // Catches up with gold that changed while nothing was subscribed.
    UpdateActive();
}

void ButtonBuyView::OnDisable() { _goldSubscription.Reset(); }

}  // namespace ly
