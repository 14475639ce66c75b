/*
 * Imitates an advert SDK whose loads and shows follow a script set by the test. Creating an advert
 * makes it the newest of its kind; loading takes the next scripted result, and showing plays the
 * chosen sequence of events. Handlers are called through Deliver, which runs them on the caller's
 * thread or on another one but waits for them either way, so their effects are visible as soon as
 * the triggering call returns.
 */
#include "platform/headless/fake_mobile_ads.h"

#include <stdexcept>
#include <thread>

#include "platform/engine/time.h"

namespace ly {

// One class serves both advert interfaces, with the kind deciding how Show behaves. It keeps a
// reference to the SDK object, which must therefore outlive every advert that is still used.
class FakeMobileAds::FakeAd : public IBannerView, public IFullScreenAd {
public:
    FakeAd(FakeMobileAds& sdk, Kind kind, std::string unitId, AdHandlers handlers)
        : sdk(sdk), kind(kind), unitId(std::move(unitId)), handlers(std::move(handlers)) {}

    void LoadAd(const AdRequest&) override {
        // The time is recorded for failed loads too, so a test can measure the gaps between
        // retries.
        sdk._loadTimes[kind].push_back(Time::GameTime());
        if (sdk.NextLoadSucceeds(kind)) {
            sdk.Loaded(*this);
        } else {
            // The handler is copied into the call, so the call does not depend on the advert's own
            // copy while it runs.
            sdk.Deliver([h = handlers.onFailedToLoad] {
                if (h) h(AdError{3, "No fill."});
            });
        }
    }
    bool IsLoaded() const override { return loaded && !destroyed; }
    void Show() override {
        // For a banner this only undoes Hide; it raises no events and does not count as a show.
        if (kind == Kind::Banner) {
            visible = true;
            return;
        }
        sdk.Shown(*this);
    }
    void Hide() override { visible = false; }
    void Destroy() override {
        destroyed = true;
        visible = false;
    }
    float GetHeightInPixels() const override { return loaded ? sdk._bannerHeight : 0; }

    FakeMobileAds& sdk;
    Kind kind;
    std::string unitId;
    AdHandlers handlers;
    bool loaded = false;
    bool destroyed = false;
    bool visible = true;  // a banner shows as soon as it exists, unless hidden
};

FakeMobileAds::FakeMobileAds() {
    for (Kind k : {Kind::Banner, Kind::Interstitial, Kind::Rewarded}) {
        // Indexing creates an empty list, so each kind has an entry before its first load.
        _loadTimes[k];
        _showCounts[k] = 0;
        _createdCounts[k] = 0;
    }
}

FakeMobileAds::~FakeMobileAds() = default;

void FakeMobileAds::ScriptLoads(Kind kind, std::vector<bool> results) {
    _scriptedLoads[kind] = std::move(results);
}

bool FakeMobileAds::BannerVisible() const {
    auto it = _newest.find(Kind::Banner);
    return it != _newest.end() && !it->second->destroyed && it->second->visible;
}

std::string FakeMobileAds::LastUnitId(Kind kind) const { return Newest(kind).unitId; }

void FakeMobileAds::Deliver(std::function<void()> call) const {
    if (!_otherThread) {
        call();
        return;
    }
    std::thread worker(std::move(call));
    // Waiting here keeps handlers from overlapping the test's own code, so the shared state needs
    // no lock.
    worker.join();
}

bool FakeMobileAds::NextLoadSucceeds(Kind kind) {
    // Results are used up from the front, and an empty script means success: after {false, true}
    // the first load fails, and the second and all later ones succeed.
    auto& script = _scriptedLoads[kind];
    if (script.empty()) return true;
    bool ok = script.front();
    script.erase(script.begin());
    return ok;
}

void FakeMobileAds::Loaded(FakeAd& ad) {
    // Set before the handler runs, so a handler that asks IsLoaded gets true and may show the
    // advert straight away.
    ad.loaded = true;
    Deliver([h = ad.handlers.onLoaded] {
        if (h) h();
    });
}

void FakeMobileAds::Shown(FakeAd& ad) {
    ++_showCounts[ad.kind];
    // A rewarded advert watched to the end reports opening, reward and closing in that order;
    // closing early leaves out the reward.
    switch (_showScript) {
        case ShowScript::WatchToEnd:
            Open(ad.kind);
            if (ad.kind == Kind::Rewarded) EarnReward();
            Close(ad.kind);
            break;
        case ShowScript::CloseEarly:
            Open(ad.kind);
            Close(ad.kind);
            break;
        case ShowScript::FailToShow: FailShow(ad.kind); break;
        case ShowScript::Manual:
            // Only uses the advert up. No event is raised, so the test has to send opening, reward
            // and closing itself.
            if (ad.kind != Kind::Banner) ad.loaded = false;
            break;
    }
}

FakeMobileAds::FakeAd& FakeMobileAds::Newest(Kind kind) const {
    auto it = _newest.find(kind);
    // Raising an event for a kind that was never created is a mistake in the test, so it throws
    // instead of passing silently.
    if (it == _newest.end()) throw std::logic_error("no advert of that kind was created");
    return *it->second;
}

void FakeMobileAds::Open(Kind kind) {
    FakeAd& ad = Newest(kind);
    if (kind != Kind::Banner) ad.loaded = false;  // a shown advert cannot be shown again
    Deliver([h = ad.handlers.onOpening] {
        if (h) h();
    });
}

void FakeMobileAds::EarnReward() {
    // The handler is looked up and copied on the calling thread, before Deliver may switch to
    // another.
    Deliver([h = Newest(Kind::Rewarded).handlers.onUserEarnedReward] {
        if (h) h(AdReward{"coins", 1});
    });
}

void FakeMobileAds::Close(Kind kind) {
    Deliver([h = Newest(kind).handlers.onClosed] {
        if (h) h();
    });
}

void FakeMobileAds::FailShow(Kind kind) {
    Deliver([h = Newest(kind).handlers.onFailedToShow] {
        if (h) h(AdError{1, "The advert failed to show."});
    });
}

void FakeMobileAds::Paid(Kind kind) {
    Deliver([h = Newest(kind).handlers.onPaidEvent] {
        if (h) h(AdValue{1500, "USD"});
    });
}

void FakeMobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    _initializeCalled = true;
    Deliver([onComplete = std::move(onComplete), status = InitializationStatus{_initStatus}] {
        if (onComplete) onComplete(status);
    });
}

std::shared_ptr<FakeMobileAds::FakeAd> FakeMobileAds::Make(Kind kind, const std::string& unitId,
                                                           AdHandlers handlers) {
    ++_createdCounts[kind];
    auto ad = std::make_shared<FakeAd>(*this, kind, unitId, std::move(handlers));
    // Shares ownership with the caller, so the newest advert stays reachable for events after the
    // caller lets go of it. Creating another of the same kind drops this hold on the previous one.
    _newest[kind] = ad;
    return ad;
}

std::shared_ptr<IBannerView> FakeMobileAds::CreateBanner(const std::string& unitId, AdSize, AdPosition,
                                                         AdHandlers handlers) {
    return Make(Kind::Banner, unitId, std::move(handlers));
}

std::shared_ptr<IFullScreenAd> FakeMobileAds::CreateInterstitial(const std::string& unitId,
                                                                 AdHandlers handlers) {
    return Make(Kind::Interstitial, unitId, std::move(handlers));
}

std::shared_ptr<IFullScreenAd> FakeMobileAds::CreateRewarded(const std::string& unitId, AdHandlers handlers) {
    return Make(Kind::Rewarded, unitId, std::move(handlers));
}

}  // namespace ly
