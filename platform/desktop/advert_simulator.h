#pragma once
// AdvertSimulator: the desktop's mobile-ads SDK. A load completes after a short delay: it fails
// with a network error at `failureRate`, else it is filled at `fillRate`, else it reports no fill.
// Interstitial and rewarded adverts show in the full-window AdvertOverlay; a banner only reports
// its adaptive height (the game keeps banners hidden). Every handler runs on the simulator's own
// thread, as a real SDK's do; the ads manager posts them to the main loop.

#include <memory>
#include <random>
#include <string>

#include "platform/ads_sdk.h"
#include "platform/desktop/advert_overlay.h"
#include "platform/desktop/advert_simulator_settings.h"

namespace ly {

struct SimulatorCore;

class AdvertSimulator : public IMobileAds {
public:
    // `seed` fixes the fill and failure draws (tests); by default every run differs.
    explicit AdvertSimulator(AdvertSimulatorSettings settings, unsigned seed = std::random_device{}());
    ~AdvertSimulator() override;

    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    std::shared_ptr<IBannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position,
                                              AdHandlers handlers) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitial(const std::string& unitId,
                                                      AdHandlers handlers) override;
    std::shared_ptr<IFullScreenAd> CreateRewarded(const std::string& unitId, AdHandlers handlers) override;

    // The overlay's texts, in the player's language; main thread, before the first advert shows.
    void SetOverlayTexts(AdvertOverlayTexts texts);

    // The banner height the simulator reports for an adaptive banner of this width.
    static int AdaptiveBannerHeight(int widthPixels);

private:
    // Adverts hold it weakly: an advert the game keeps past the simulator then does nothing.
    std::shared_ptr<SimulatorCore> _core;
};

}  // namespace ly
