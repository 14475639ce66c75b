#pragma once
// A reusable button body that shows a rewarded advert and forwards its outcomes to hooks bound in
// the editor. While active it tells whether an advert is ready, again on every load.

#include "ads_analytics/ads_manager.h"
#include "platform/engine/component.h"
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

private:
    void CheckReady();
    EventToken _loadedToken = 0;
};

}  // namespace ly
