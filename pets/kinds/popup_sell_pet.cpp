/*
 * Shows a kind's sell prices and carries out the sale. Open keeps the kind and the callback for
 * ClickSell, which pays the stores first, then starts the gift popups, removes the pet and finally
 * calls back.
 */
#include "pets/kinds/popup_sell_pet.h"

#include <cmath>

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"
#include "foundation/popup/popup_manager.h"
#include "rewards/gifts/popup_gift.h"
#include "platform/engine.h"

namespace ly {

void PopupSellPet::Open(IPetUpgradeData* data, std::function<void()> onSold) {
    _data = data;
    _onSold = std::move(onSold);
    Popup::Open();
    if (!data) return;
    if (avatarPetView) avatarPetView->sprite = data->BigAvatar();
    if (goldValue) goldValue->SetText(data->GoldSellBonus().ToString());
    if (heartValue) heartValue->SetText(data->HeartSellBonus().ToString());
}

void PopupSellPet::ClickSell() {
    IPetUpgradeData* data = _data;
    // Moving the callback out means one Open can report at most one sale.
    auto onSold = std::move(_onSold);
    Close();
    // Selling what is no longer there would pay for nothing.
    if (!data || !data->HaveOwned()) return;
    Money goldBonus = data->GoldSellBonus();
    Money heartBonus = data->HeartSellBonus();
    if (goldStore) goldStore->SetMoney(goldStore->Money() + double(goldBonus));
    if (heartStore) heartStore->SetMoney(heartStore->Money() + double(heartBonus));

    PopupManager* manager = popupEvent ? popupEvent->GetPopupManager() : nullptr;
    if (auto* gift = manager ? manager->GetPopup<PopupGift>() : nullptr) {
        // The hearts gift opens later, from the gold gift's callback, when the popup may be gone;
        // the handle tells.
        Handle<PopupGift> giftHandle(gift);
        // Gifts show whole amounts, so 12.9 appears as 12, while the stores above receive the full
        // value.
        int hearts = int(std::trunc(double(heartBonus)));
        gift->OpenGolds(int(std::trunc(double(goldBonus))), [giftHandle, hearts] {
            if (giftHandle) giftHandle->OpenHearts(hearts, [] {});
        });
    }
    data->RemovePet();
    if (onSold) onSold();
    LogSellPet(AnalyticController::Instance());
}

}  // namespace ly
