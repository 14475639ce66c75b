/*
 * Passes start-up and reward readiness through to the manager when one is set; with none, start-up
 * does nothing and no reward is ready.
 */
#include "ads_analytics/ads_controller.h"

#include "platform/engine/log.h"

namespace ly {

void AdsController::Init() {
    if (!adsManager) return;
    adsManager->Init();
    adsManager->HideBanner();
}

void AdsController::ShowInterstitial(const std::function<void()>& callBack) {
    Log::Info("Call SHow Interstitial!");
    if (callBack) callBack();
}

bool AdsController::IsRewardReady() const { return adsManager && adsManager->RewardVideoReady(); }

}  // namespace ly
