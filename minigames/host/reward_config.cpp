/*
 * Computes rewards from a power curve and passes them as text to a hook.
 */
#include "minigames/host/reward_config.h"
#include "platform/engine.h"

#include <cmath>

namespace ly {

Money RewardConfig::GetReward(int diff) const {
    // With f = 2 and e = 2, a diff of 3 gives 2 * 9 = 18.
    float reward = f * std::pow(static_cast<float>(diff), e);
    return Money(static_cast<double>(reward));
}

void RewardView::OnEnable() {
    _subscription = diffObject->OnDataObjectChanged.Listen([this] { Refresh(); });
    // Listening reports only later changes, so the current value is shown at once.
    Refresh();
}

void RewardView::OnDisable() { _subscription.Reset(); }

void RewardView::Refresh() {
    onRewardChanged.Invoke(rewardConfig->GetReward(diffObject->Value()).ToString());
}

}  // namespace ly
