/*
 * Hands out simulated adverts that share one core, which holds the settings, the overlay texts and
 * the thread handlers run on. The unit id and banner position are ignored; banners take only the
 * width from their size, and both full-screen kinds are one class.
 */
#include "platform/desktop/advert_simulator.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/simulated_adverts.h"

namespace ly {

AdvertSimulator::AdvertSimulator(AdvertSimulatorSettings settings, unsigned seed)
    : _core(std::make_shared<SimulatorCore>(std::move(settings), seed)) {}

void AdvertSimulator::SetOverlayTexts(AdvertOverlayTexts texts) { _core->overlayTexts = std::move(texts); }

// The core goes first, so its thread is joined while everything it may touch still exists.
AdvertSimulator::~AdvertSimulator() { _core.reset(); }

void AdvertSimulator::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    // Posted rather than called here, so completion arrives on the simulator's thread; an empty
    // callback is allowed.
    _core->thread.Post([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(InitializationStatus{" (advert simulator)"});
    });
}

std::shared_ptr<IBannerView> AdvertSimulator::CreateBanner(const std::string&, AdSize size, AdPosition,
                                                           AdHandlers handlers) {
    return std::make_shared<SimulatedBanner>(_core, std::move(handlers), size.width);
}

std::shared_ptr<IFullScreenAd> AdvertSimulator::CreateInterstitial(const std::string&, AdHandlers handlers) {
    // The last argument is the rewarded flag, the only difference from CreateRewarded.
    return std::make_shared<SimulatedFullScreenAd>(_core, std::move(handlers), false);
}

std::shared_ptr<IFullScreenAd> AdvertSimulator::CreateRewarded(const std::string&, AdHandlers handlers) {
    return std::make_shared<SimulatedFullScreenAd>(_core, std::move(handlers), true);
}

// A width of 1080 gives 168.75, rounded to 169; 300 gives 47, raised to 50.
int AdvertSimulator::AdaptiveBannerHeight(int widthPixels) {
    // The classic 320 x 50 proportion, never below 50 pixels.
    return std::max(50, static_cast<int>(std::lround(widthPixels * 50.0 / 320.0)));
}

}  // namespace ly
