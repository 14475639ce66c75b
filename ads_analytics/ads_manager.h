#pragma once
// AdsManager keeps one advert of each kind loaded over the mobile-ads facility: it serialises
// loads through a one-per-second queue, retries failed loads after 4, 8, 16, 32, 32... seconds
// of game time, and turns the SDK's handlers (which may arrive on any thread) into main-loop work.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads_analytics/i_ads_manager.h"
#include "platform/ads_sdk.h"
#include "platform/engine/asset.h"
#include "platform/engine/routine.h"
#include "platform/engine/routine_group.h"

namespace ly {

struct InterstitialCallbacks {
    std::function<void()> open;
    std::function<void()> failedToOpen;
    std::function<void()> close;
};

class AdsManager : public Asset, public IAdsManager {
public:
    // Editor-set.
    bool enableAds = true;
    AdPosition bannerPosition = AdPosition::Bottom;
    std::string androidBannerId;
    std::string androidInterstitialId;
    std::string androidRewardId;
    std::string iosBannerId;
    std::string iosInterstitialId;
    std::string iosRewardId;
    // The facility; the composition supplies the desktop simulator or a test fake.
    IMobileAds* sdk = nullptr;

    static constexpr float kQueueSpacingSeconds = 1;
    static constexpr float kFirstRetrySeconds = 4;
    static constexpr float kRetryGrowthLimitSeconds = 30;
    static constexpr float kCloseSettleSeconds = 0.2f;

    const std::string& BannerId() const { return androidBannerId; }
    const std::string& InterstitialId() const { return androidInterstitialId; }
    const std::string& RewardId() const { return androidRewardId; }

    // IAdsManager
    void ShowReward(RewardCallbacks callbacks) override;
    float GetBannerHeightInPixels() const override;
    Event<>& OnRewardOpen() override { return _onRewardOpen; }

    Event<>& OnRewardLoaded() { return _onRewardLoaded; }
    Event<>& OnAdsClicked() { return _onAdsClicked; }

    void Init();
    bool InterstitialReady() const;
    void ShowBanner();
    void HideBanner();
    bool RewardVideoReady() const;
    // From the show of a rewarded advert until it has closed or failed to show: it covers the window.
    bool RewardShowing() const { return _rewardShowing; }
    void ShowInterstitial(InterstitialCallbacks callbacks);

private:
    void AddToDelayQueue(std::function<void()> action);
    void ReloadAdsOnFailed(const std::string& key, std::function<void()> load);
    void RequestBanner();
    void RequestInterstitial();
    void RequestReward();
    void RewardOpened();
    void RewardEarned();
    void RewardFailedToShow();
    Routine IeRunDelayQueue();
    Routine IeQueueAfter(float delay, std::function<void()> action);
    Routine IeRewardClosed();
    // SDK handlers may be called on any thread, and what they post may run after this manager has
    // gone: each one carries the manager's alive token from when it was made.
    auto Posting(std::function<void()> work) const {
        return [alive = std::weak_ptr<const void>(_alive), work = std::move(work)](const auto&...) {
            PostWhileAlive(alive, work);
        };
    }
    void Post(std::function<void()> work) const { PostWhileAlive(_alive, std::move(work)); }
    static void PostWhileAlive(std::weak_ptr<const void> alive, std::function<void()> work);
    RoutineId RunOnRunner(Routine routine);

    Event<> _onRewardLoaded;
    Event<> _onRewardOpen;
    Event<> _onAdsClicked;
    std::optional<std::deque<std::function<void()>>> _queueDelayAction;
    RoutineId _queueRoutine = 0;
    std::map<std::string, float> _dictionaryDelayTime;
    std::shared_ptr<IBannerView> _bannerView;
    bool _bannerShowing = false;
    std::shared_ptr<IFullScreenAd> _interstitialAd;
    InterstitialCallbacks _interstitialCallbacks;
    std::shared_ptr<IFullScreenAd> _rewardedAd;
    bool _gotReward = false;
    bool _rewardShowing = false;
    // Cleared when a showing's sequence ends, so a late SDK event cannot add to it.
    RewardCallbacks _rewardCallbacks;
    std::shared_ptr<const void> _alive = std::make_shared<int>(0);
    // Declared last, so destroyed first: its routines stop before anything they use goes.
    RoutineGroup _routines;
};

}  // namespace ly
