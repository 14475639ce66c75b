#pragma once
// Reports each hearts milestone the total crosses, comparing against the value last seen (saved,
// so a milestone is not reported again on the next run).

#include <cstdint>
#include <vector>

#include "foundation/saved/money_store_object.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"

namespace ly {

class AnalyticsHeart : public Component {
public:
    MoneyStoreObject* heartStore = nullptr;
    SavedDataDoubleObject* oldPostedValue = nullptr;
    std::vector<std::uint64_t> steps;
    Hook<std::uint64_t> reportAction;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HeartsChanged();
    Subscription _heartSubscription;
};

}  // namespace ly
