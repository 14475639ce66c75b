#pragma once
// The mobile-ads facility: initialisation with a completion status, banner, interstitial and
// rewarded adverts with their load, show and lifecycle handlers, the banner's height, and the
// main-thread executor through which every handler reaches the game.
//
// Handlers may run on any thread (a real SDK calls back on its own). They are fixed when an
// advert is created, so the SDK never reads a list the game is changing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/component.h"

namespace ly {

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// A paid impression as the SDK reports it.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

// A load request; the game only ever sends the default one.
struct AdRequest {};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
    int width = 0;   // pixels
    int height = 0;  // pixels; 0 for an adaptive size, which the SDK picks when it loads
    bool adaptive = false;
    // The anchored adaptive size for the current orientation at the given width.
    static AdSize AnchoredAdaptive(int width) { return {width, 0, true}; }
};

struct InitializationStatus {
    std::string text;
};

// Lifecycle handlers of one advert. A banner uses onLoaded, onFailedToLoad, onOpening (a tap),
// onClosed and onPaidEvent; onUserEarnedReward belongs to rewarded adverts only.
struct AdHandlers {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void(const AdReward&)> onUserEarnedReward;
    std::function<void(const AdValue&)> onPaidEvent;
};

class IBannerView {
public:
    virtual ~IBannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    // Height in screen pixels as the SDK reports it (0 until a load has sized it).
    virtual float GetHeightInPixels() const = 0;
};

// An interstitial or a rewarded advert: loaded once, shown once.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class IMobileAds {
public:
    virtual ~IMobileAds() = default;
    virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    virtual std::shared_ptr<IBannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                      AdPosition position, AdHandlers handlers) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateInterstitial(const std::string& unitId,
                                                              AdHandlers handlers) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewarded(const std::string& unitId, AdHandlers handlers) = 0;
};

// The SDK's main-thread executor: a persistent scene object that survives scene loads. Work handed
// to ExecuteInUpdate runs on the main loop at the start of the next frame; timed routines that
// belong to the ads service run on Runner().
class AdsEventExecutor : public Component {
public:
    // Thread-safe.
    static void ExecuteInUpdate(std::function<void()> action);
    // Created on first use; made again after the engine was torn down.
    static AdsEventExecutor& Runner();
};

}  // namespace ly
