#pragma once
// The shared front for gold prizes: opens the double-gift popup for an amount of gold and pays it
// itself, the exact amount on a normal close and twice it after the doubling exit.
//     popupGiftHelper->OpenGold(reward, [] { /* after paying */ }, nullptr);

#include <functional>

#include "foundation/popup/popup_event.h"
#include "foundation/saved/money_store_object.h"
#include "platform/engine/asset.h"

namespace ly {

class PopupGiftHelper : public Asset {
public:
    PopupEvent* popupEvent = nullptr;
    MoneyStoreObject* moneyStoreObject = nullptr;

    void OpenGold(double money) { OpenGold(money, nullptr, nullptr); }
    void OpenGold(double money, std::function<void()> onClose, std::function<void()> onCloseDouble);
};

}  // namespace ly
