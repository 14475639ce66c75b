#pragma once
// The daily streak's popup: a window of `itemCount` days around today, each showing its prize,
// and the receive button while today's prize waits (else the close button and "come back"
// message). Claiming marks today first, closes this popup and offers the prize in the double-gift
// popup: paid once, or twice after the doubling exit.

#include "foundation/pool/pooler.h"
#include "foundation/popup/popup.h"
#include "foundation/popup/popup_event.h"
#include "rewards/daily/daily_reward_manager.h"
#include "rewards/daily/item_view.h"

namespace ly {

class PopupDailyReward : public Popup {
public:
    // Editor-set.
    DailyRewardManager* dailyRewardManager = nullptr;
    const Template* itemTemplate = nullptr;
    // Where the shown days sit, in order; a day without a slot goes under the popup itself.
    std::vector<GameObject*> itemSlots;
    int itemCount = 7;
    GameObject* buttonReceive = nullptr;
    GameObject* buttonClose = nullptr;
    GameObject* message = nullptr;
    PopupEvent* popupEvent = nullptr;

    void OnOpen() override { UpdateView(); }
    void UpdateView();
    void OnClickItem(ItemView* item);
    void ClickReceive();

private:
    // The first streak day shown: today sits in the middle of the window where it can.
    int FirstShownDay(int today) const;

    Pooler _pool;
    std::vector<ItemView*> _shown;
};

}  // namespace ly
