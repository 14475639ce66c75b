#pragma once
// A scripted stand-in for the mobile-ads SDK. Tests decide how each load ends, what a show does
// (watched to the end, closed early, failed, or driven step by step), and whether handlers are
// called from another thread, as a real SDK's are.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads_sdk.h"

namespace ly {

class FakeMobileAds : public IMobileAds {
public:
    enum class Kind { Banner, Interstitial, Rewarded };
    enum class ShowScript {
        WatchToEnd,  // opening, earned reward (rewarded only), closed
        CloseEarly,  // opening, closed
        FailToShow,  // failed to show; the advert stays loaded
        Manual,      // nothing: the test calls Open, EarnReward, Close itself
    };

    FakeMobileAds();
    ~FakeMobileAds() override;

    void SetInitStatus(std::string text) { _initStatus = std::move(text); }
    // Results of the next loads of `kind`, in order; loads beyond the script succeed.
    void ScriptLoads(Kind kind, std::vector<bool> results);
    void SetShowScript(ShowScript script) { _showScript = script; }
    // Every handler then runs on a thread of its own (joined before the SDK call returns).
    void SetCallbackThread(bool otherThread) { _otherThread = otherThread; }
    void SetBannerHeight(float pixels) { _bannerHeight = pixels; }

    // What the game asked for.
    bool InitializeCalled() const { return _initializeCalled; }
    // Game time of every LoadAd of `kind`.
    const std::vector<double>& LoadTimes(Kind kind) const { return _loadTimes.at(kind); }
    int ShowCount(Kind kind) const { return _showCounts.at(kind); }
    int CreatedCount(Kind kind) const { return _createdCounts.at(kind); }
    bool BannerVisible() const;
    std::string LastUnitId(Kind kind) const;

    // Drive the newest advert of a kind.
    void Open(Kind kind);
    void EarnReward();
    void Close(Kind kind);
    void FailShow(Kind kind);
    void Paid(Kind kind);

    // IMobileAds
    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    std::shared_ptr<IBannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position,
                                              AdHandlers handlers) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitial(const std::string& unitId,
                                                      AdHandlers handlers) override;
    std::shared_ptr<IFullScreenAd> CreateRewarded(const std::string& unitId, AdHandlers handlers) override;

    class FakeAd;

private:
    friend class FakeAd;
    void Deliver(std::function<void()> call) const;
    bool NextLoadSucceeds(Kind kind);
    void Loaded(FakeAd& ad);
    void Shown(FakeAd& ad);
    FakeAd& Newest(Kind kind) const;
    std::shared_ptr<FakeAd> Make(Kind kind, const std::string& unitId, AdHandlers handlers);

    std::string _initStatus = "ready";
    ShowScript _showScript = ShowScript::WatchToEnd;
    bool _otherThread = false;
    float _bannerHeight = 150;
    bool _initializeCalled = false;
    std::map<Kind, std::vector<bool>> _scriptedLoads;
    std::map<Kind, std::vector<double>> _loadTimes;
    std::map<Kind, int> _showCounts;
    std::map<Kind, int> _createdCounts;
    std::map<Kind, std::shared_ptr<FakeAd>> _newest;
};

}  // namespace ly
