#pragma once
// A reusable button body that shows a rewarded advert and forwards its outcomes to hooks bound in
// the editor. While active it tells whether an advert is ready, again on every load.
// An advert that ends after the button is gone reaches no hook but onRewardSuccess: the player
// watched it, so the reward is still paid.

#include <memory>

#include "ads_analytics/ads_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"

namespace ly {

class ButtonReward : public Component {
public:
    AdsManager* adsManager = nullptr;
    Hook<> onRewardNotReady;
    Hook<> onRewardReady;
    Hook<> onRewardOpen;
    Hook<> onRewardFailedOpen;
    Hook<> onRewardClosed;
    Hook<> onRewardSuccess;
    Hook<> onRewardCancel;

    void ShowReward();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckReady();
    Subscription _loadedSubscription;
    // The success hook's new home should the button go while its advert runs; the advert's
    // callbacks own it.
    std::weak_ptr<Hook<>> _successAfterDestroy;
};

}  // namespace ly
