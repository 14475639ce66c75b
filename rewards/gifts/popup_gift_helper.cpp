#include "rewards/gifts/popup_gift_helper.h"

#include <cmath>

#include "foundation/popup/popup_manager.h"
#include "rewards/gifts/popup_gift_double.h"

namespace ly {
namespace {

std::function<void()> PayThen(MoneyStoreObject* gold, double amount, std::function<void()> then) {
    return [gold, amount, then = std::move(then)] {
        if (gold) gold->SetMoney(gold->Money() + amount);
        if (then) then();
    };
}

}  // namespace

void PopupGiftHelper::OpenGold(double money, std::function<void()> onClose,
                               std::function<void()> onCloseDouble) {
    PopupManager* manager = popupEvent ? popupEvent->GetPopupManager() : nullptr;
    PopupGiftDouble* popup = manager ? manager->GetPopup<PopupGiftDouble>() : nullptr;
    auto pay = PayThen(moneyStoreObject, money, std::move(onClose));
    if (!popup) {
        pay();  // nothing to announce it with, but the prize is the player's
        return;
    }
    // The popup shows whole coins; the player is paid the exact amount.
    popup->OpenGolds(static_cast<int>(std::trunc(money)), std::move(pay),
                     PayThen(moneyStoreObject, money * 2, std::move(onCloseDouble)));
}

}  // namespace ly
