/*
 * Each advert kind runs a cycle: a request builds a new SDK object with its handlers and loads it,
 * and the handlers lead back to the next request. Loads asked for by Init, by a retry or after a
 * rewarded advert closes go through one queue routine, while a closed interstitial requests its
 * replacement directly. A caller's callbacks are stored just before the show and moved out of the
 * manager when the showing ends.
 */
#include "ads_analytics/ads_manager.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/screen.h"

namespace ly {
namespace {

void Run(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

// Static and given only a weak token, so it can be called after the manager has gone. The token is
// tested when the work runs, not when it is posted.
void AdsManager::PostWhileAlive(std::weak_ptr<const void> alive, std::function<void()> work) {
    AdsEventExecutor::ExecuteInUpdate([alive = std::move(alive), work = std::move(work)] {
        if (!alive.expired()) work();
    });
}

RoutineId AdsManager::RunOnRunner(Routine routine) {
    return _routines.Start(AdsEventExecutor::Runner(), std::move(routine));
}

void AdsManager::Init() {
    if (!enableAds) return;
    if (!sdk) {
        Log::Error("AdsManager has no ads SDK", this);
        return;
    }
    sdk->Initialize([](const InitializationStatus& status) {
        AdsEventExecutor::ExecuteInUpdate(
            [text = status.text] { Log::Info("Mobile Ads Initialized" + text); });
    });
    AddToDelayQueue([this] { RequestBanner(); });
    AddToDelayQueue([this] { RequestInterstitial(); });
    AddToDelayQueue([this] { RequestReward(); });
}

// ---- load queue and retries ----

void AdsManager::AddToDelayQueue(std::function<void()> action) {
    if (!_queueDelayAction) _queueDelayAction.emplace();
    // The runner is a scene object: when the engine tore it down, the queue starts again on a new one.
    if (!RoutineScheduler::IsRunning(_queueRoutine)) _queueRoutine = RunOnRunner(IeRunDelayQueue());
    // Pushed after the routine was started, whose first pass finds the queue empty and waits.
    // Init's three loads therefore land about 1, 2 and 3 seconds after it.
    _queueDelayAction->push_back(std::move(action));
}

Routine AdsManager::IeRunDelayQueue() {
    for (;;) {
        if (!_queueDelayAction->empty()) {
            // Taken off the queue before it runs, so an action that queues more work never meets
            // its own entry.
            auto action = std::move(_queueDelayAction->front());
            _queueDelayAction->pop_front();
            action();
        }
        co_await Seconds(kQueueSpacingSeconds);
    }
}

void AdsManager::ReloadAdsOnFailed(const std::string& key, std::function<void()> load) {
    float& stored = _dictionaryDelayTime.try_emplace(key, kFirstRetrySeconds).first->second;
    float delay = stored;
    RunOnRunner(IeQueueAfter(delay, std::move(load)));
    // Doubled only after this retry was scheduled with the old value. 16 is below 30 and becomes
    // 32; 32 is not, so it stays. A successful load does not reset it.
    if (delay < kRetryGrowthLimitSeconds) stored = delay * 2;
}

Routine AdsManager::IeQueueAfter(float delay, std::function<void()> action) {
    co_await Seconds(delay);
    // Joins the queue rather than loading here, so a retry keeps the spacing and may start up to a
    // second after its delay ends.
    AddToDelayQueue(std::move(action));
}

// ---- banner ----

void AdsManager::RequestBanner() {
    if (_bannerView) _bannerView->Destroy();
    AdHandlers handlers;
    handlers.onOpening = Posting([this] { _onAdsClicked.Raise(); });
    handlers.onFailedToLoad = Posting([this] { ReloadAdsOnFailed("Banner", [this] { RequestBanner(); }); });
    _bannerView = sdk->CreateBanner(BannerId(), AdSize::AnchoredAdaptive(Screen::Width()), bannerPosition,
                                    std::move(handlers));
    _bannerView->LoadAd(AdRequest{});
    // ShowBanner may have run before there was a view, when it could only set the flag. The flag
    // is applied here to each new view.
    if (!_bannerShowing) _bannerView->Hide();
}

void AdsManager::ShowBanner() {
    if (_bannerShowing) return;
    _bannerShowing = true;
    if (_bannerView) _bannerView->Show();
}

void AdsManager::HideBanner() {
    if (!_bannerShowing) return;
    _bannerShowing = false;
    if (_bannerView) _bannerView->Hide();
}

float AdsManager::GetBannerHeightInPixels() const {
    return _bannerView ? _bannerView->GetHeightInPixels() : 0;
}

// ---- interstitial ----

void AdsManager::RequestInterstitial() {
    if (_interstitialAd) _interstitialAd->Destroy();
    AdHandlers handlers;
    handlers.onClosed = Posting([this] {
        RequestInterstitial();
        // The callbacks are emptied before close runs, so a close callback that starts another
        // showing does not lose the new ones.
        Run(std::exchange(_interstitialCallbacks, {}).close);
    });
    handlers.onOpening = Posting([this] { Run(_interstitialCallbacks.open); });
    handlers.onFailedToShow =
        Posting([this] { Run(std::exchange(_interstitialCallbacks, {}).failedToOpen); });
    handlers.onFailedToLoad =
        Posting([this] { ReloadAdsOnFailed("Interstitial", [this] { RequestInterstitial(); }); });
    _interstitialAd = sdk->CreateInterstitial(InterstitialId(), std::move(handlers));
    _interstitialAd->LoadAd(AdRequest{});
}

bool AdsManager::InterstitialReady() const { return _interstitialAd && _interstitialAd->IsLoaded(); }

void AdsManager::ShowInterstitial(InterstitialCallbacks callbacks) {
    if (!InterstitialReady()) {
        Run(callbacks.failedToOpen);
        return;
    }
    _interstitialCallbacks = std::move(callbacks);
    _interstitialAd->Show();
}

// ---- rewarded advert ----

void AdsManager::RequestReward() {
    AdHandlers handlers;
    handlers.onOpening = Posting([this] { RewardOpened(); });
    // Two hops: with the settling wait after closing, the reward lands before the close is judged.
    handlers.onUserEarnedReward = Posting([this] { Post([this] { RewardEarned(); }); });
    handlers.onClosed = Posting([this] { RunOnRunner(IeRewardClosed()); });
    handlers.onFailedToShow = Posting([this] { RewardFailedToShow(); });
    handlers.onFailedToLoad = Posting([this] { ReloadAdsOnFailed("Reward", [this] { RequestReward(); }); });
    handlers.onLoaded = Posting([this] { _onRewardLoaded.Raise(); });
    handlers.onPaidEvent = Posting([this] { _onAdsClicked.Raise(); });
    _rewardedAd = sdk->CreateRewarded(RewardId(), std::move(handlers));
    _rewardedAd->LoadAd(AdRequest{});
}

bool AdsManager::RewardVideoReady() const { return _rewardedAd && _rewardedAd->IsLoaded(); }

void AdsManager::ShowReward(RewardCallbacks callbacks) {
    if (!RewardVideoReady()) {
        // A refused show runs only its own failedToOpen and leaves the stored callbacks alone, so
        // a showing in progress keeps its own.
        Run(callbacks.failedToOpen);
        return;
    }
    _rewardCallbacks = std::move(callbacks);
    _rewardShowing = true;
    _rewardedAd->Show();
}

void AdsManager::RewardOpened() {
    _onRewardOpen.Raise();
    // Cleared at each opening, so a reward from an earlier showing cannot suppress this one's
    // cancel.
    _gotReward = false;
    Run(_rewardCallbacks.open);
}

void AdsManager::RewardEarned() {
    _gotReward = true;
    Run(_rewardCallbacks.success);
}

void AdsManager::RewardFailedToShow() {
    _rewardShowing = false;
    Run(std::exchange(_rewardCallbacks, {}).failedToOpen);
}

Routine AdsManager::IeRewardClosed() {
    co_await Seconds(kCloseSettleSeconds);
    // The callbacks are moved out and the flag cleared before any of them runs, so they see
    // RewardShowing as false and a late reward finds nothing to call.
    RewardCallbacks ended = std::exchange(_rewardCallbacks, {});
    _rewardShowing = false;
    if (!_gotReward) Run(ended.cancel);
    Run(ended.close);
    AddToDelayQueue([this] { RequestReward(); });
}

}  // namespace ly
