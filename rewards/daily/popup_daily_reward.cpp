#include "rewards/daily/popup_daily_reward.h"

#include <algorithm>
#include <cmath>

#include "foundation/popup/popup_manager.h"
#include "rewards/gifts/popup_gift_double.h"

namespace ly {

int PopupDailyReward::FirstShownDay(int today) const {
    // Halves go to the even neighbour: 7 items give 4, 5 give 2.
    const int half = static_cast<int>(std::nearbyint(itemCount * 0.5));
    return std::max(0, today - half);
}

void PopupDailyReward::UpdateView() {
    if (!dailyRewardManager) return;
    // A run left open past a missed day must not carry the broken streak on.
    dailyRewardManager->Setup();
    _pool.InActiveAll();
    _shown.clear();
    const int today = dailyRewardManager->CurrentStreakIndex();
    const int first = FirstShownDay(today);
    for (int k = 0; k < itemCount; ++k) {
        GameObject* slot = k < static_cast<int>(itemSlots.size()) ? itemSlots[k] : &Owner();
        auto* item = _pool.GetObj<ItemView>(itemTemplate, slot);
        if (!item) break;
        const int day = first + k;
        item->Setup(day, day == today, dailyRewardManager->CheckReceived(day),
                    dailyRewardManager->GetReward(day), [this](ItemView* clicked) { OnClickItem(clicked); });
        _shown.push_back(item);
    }
    const bool claimed = !dailyRewardManager->ClaimableToday();
    if (buttonClose) buttonClose->SetActive(claimed);
    if (message) message->SetActive(claimed);
    if (buttonReceive) buttonReceive->SetActive(!claimed);
}

void PopupDailyReward::OnClickItem(ItemView* item) {
    if (!item || !item->IsToday() || item->Received() || !dailyRewardManager) return;
    // The item's flags were read when the popup was laid out: past midnight, or after a claim
    // made elsewhere, they are stale, and a second claim of one day would pay twice.
    if (item->DayIndex() != dailyRewardManager->CurrentStreakIndex() ||
        !dailyRewardManager->ClaimableToday()) {
        UpdateView();
        return;
    }
    IDailyRewardData* prize = dailyRewardManager->GetReward(item->DayIndex());
    dailyRewardManager->SetReceivedToDay();
    Close();
    PopupManager* manager = popupEvent ? popupEvent->GetPopupManager() : nullptr;
    PopupGiftDouble* gift = manager ? manager->GetPopup<PopupGiftDouble>() : nullptr;
    if (!prize) return;
    Handle<PopupDailyReward> self(this);
    auto refresh = [self] {
        if (self) self->UpdateView();
    };
    if (!gift) {
        prize->Receive();  // nothing to announce it with, but the prize is the player's
        return;
    }
    gift->Open(
        prize->Avatar(), prize->Count(),
        [prize, refresh] {
            prize->Receive();
            refresh();
        },
        [prize, refresh] {
            prize->Receive();
            prize->Receive();
            refresh();
        });
}

void PopupDailyReward::ClickReceive() {
    for (ItemView* item : _shown)
        if (item->IsToday() && !item->Received()) {
            OnClickItem(item);
            return;
        }
}

}  // namespace ly
