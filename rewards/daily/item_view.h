#pragma once
// One day of the streak in the daily popup: "Day N", the prize's picture and count, a highlight
// on today and a check mark on a claimed day. Pooled: each set-up replaces the tap action.

#include <functional>
#include <vector>

#include "foundation/pool/obj_pooler.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "rewards/daily/daily_reward_data.h"
#include "shell/text/text_localize_data.h"

namespace ly {

class ItemView : public ObjPooler {
public:
    // Editor-set.
    TextLocalizeData* dayXViewFormula = nullptr;
    Label* dayXView = nullptr;
    Label* countView = nullptr;
    Image* giftAvatar = nullptr;
    std::vector<GameObject*> bgHighLights;
    GameObject* checkMarkImage = nullptr;

    int DayIndex() const { return _dayIndex; }
    bool Received() const { return _received; }
    bool IsToday() const { return _isToday; }
    IDailyRewardData* Data() const { return _data; }

    void Setup(int dayIndex, bool isToday, bool received, IDailyRewardData* data,
               std::function<void(ItemView*)> onClick);
    // Bound to the item's button by the template.
    void Click();

private:
    int _dayIndex = 0;
    bool _received = false;
    bool _isToday = false;
    IDailyRewardData* _data = nullptr;
    std::function<void(ItemView*)> _onClick;
};

}  // namespace ly
