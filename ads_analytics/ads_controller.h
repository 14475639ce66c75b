#pragma once
// The game's front on adverts: starts the manager and keeps interstitials and the banner from
// appearing, so only rewarded adverts are ever shown.

#include <functional>

#include "ads_analytics/ads_manager.h"
#include "platform/engine/asset.h"

namespace ly {

class AdsController : public Asset {
public:
    AdsManager* adsManager = nullptr;

    // Run once at start-up by an initialisation hook.
    void Init();
    // Shows nothing: the callback runs at once.
    void ShowInterstitial(const std::function<void()>& callBack);
    void ShowInterstitial() { ShowInterstitial(nullptr); }
    bool IsRewardReady() const;
};

}  // namespace ly
