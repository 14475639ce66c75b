#pragma once
// ButtonHelp: one help button. A use comes out of its stock; with the stock empty a rewarded advert
// pays the help and refills the stock. The button pulses once the player has been idle long enough.

#include "ads_analytics/i_ads_manager.h"
#include "connect/help/board_idle_detector.h"
#include "connect/help/number_store.h"
#include "platform/engine/animator.h"
#include "platform/engine/component.h"

namespace ly {

class ButtonHelp : public Component {
public:
    static constexpr int StockAfterAdvert = 3;

    // Editor-set.
    IBoardIdleDetector* boardIdleDetector = nullptr;
    float targetIdleTime = 10;
    Animator* anim = nullptr;  // its bool "Zoom" pulses the button
    INumberStore* numberStore = nullptr;
    IAdsManager* adsManager = nullptr;
    Hook<> useBuff;         // performs the help
    Hook<> rewardNotReady;  // no advert could be shown

    // The button's press.
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _idleSubscription;
};

}  // namespace ly
