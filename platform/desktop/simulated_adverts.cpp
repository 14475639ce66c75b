/*
 * Plays the part of an advert SDK: Load draws a random outcome and reports it after a delay, and
 * Show hands a request to the overlay, whose callbacks become handler calls. Handlers run through
 * the core's thread, not inside Load or Show. Adverts hold the core weakly, so once it is gone
 * these calls do nothing.
 */
#include "platform/desktop/simulated_adverts.h"

#include "platform/desktop/advert_overlay.h"
#include "platform/desktop/advert_simulator.h"

namespace ly {

SimulatorCore::LoadOutcome SimulatorCore::DrawLoadOutcome() {
    std::lock_guard lock(randomMutex);
    std::uniform_real_distribution<float> draw(0, 1);
    // The fill rate applies only to loads that didn't fail. With a failure rate of 0.1 and a fill
    // rate of 0.8, 10% end in an error, 72% are filled and 18% find no advert.
    if (draw(random) < settings.failureRate) return LoadOutcome::NetworkError;
    return draw(random) < settings.fillRate ? LoadOutcome::Filled : LoadOutcome::NoFill;
}

void SimulatedAd::Deliver(std::function<void()> call) const {
    if (auto core = _core.lock()) core->thread.Post(std::move(call));
}

void SimulatedAd::Load() {
    auto core = _core.lock();
    if (!core || _destroyed) return;
    _loaded = false;
    SimulatorCore::LoadOutcome outcome = core->DrawLoadOutcome();
    // The advert, not the simulator, goes along: the thread must never hold the last reference
    // to what owns it.
    core->thread.Post(
        [self = shared_from_this(), outcome] {
            // Checked again here because the advert may have been destroyed during the delay.
            if (self->_destroyed) return;
            const AdHandlers& h = self->_handlers;
            switch (outcome) {
                case SimulatorCore::LoadOutcome::Filled:
                    self->_loaded = true;
                    if (h.onLoaded) h.onLoaded();
                    break;
                case SimulatorCore::LoadOutcome::NoFill:
                    if (h.onFailedToLoad) h.onFailedToLoad(AdError{3, "No fill."});
                    break;
                case SimulatorCore::LoadOutcome::NetworkError:
                    if (h.onFailedToLoad) h.onFailedToLoad(AdError{2, "Network error."});
                    break;
            }
        },
        core->settings.loadDelaySeconds);
}

float SimulatedBanner::GetHeightInPixels() const {
    return _loaded && !_destroyed ? static_cast<float>(AdvertSimulator::AdaptiveBannerHeight(_widthPixels))
                                  : 0.f;
}

void SimulatedFullScreenAd::Show() {
    auto core = _core.lock();
    if (!core) return;
    const AdHandlers& h = _handlers;
    AdvertOverlay& overlay = AdvertOverlay::Instance(core->overlayTexts);
    if (!IsLoaded() || overlay.Showing()) {
        // Captures a copy of the handlers, so the call doesn't depend on the advert still
        // existing.
        Deliver([h] {
            if (h.onFailedToShow) h.onFailedToShow(AdError{1, "The advert is not ready to show."});
        });
        return;
    }
    // Uses up the load: another Show reports failure until a new Load is filled.
    _loaded = false;
    // Posted before the overlay opens, so it is queued ahead of the reward and closing calls.
    Deliver([h] {
        if (h.onOpening) h.onOpening();
        if (h.onPaidEvent) h.onPaidEvent(AdValue{12000, "USD"});  // an impression is paid as it opens
    });
    std::weak_ptr<SimulatorCore> weak = _core;
    AdvertOverlay::Request request;
    request.rewarded = _rewarded;
    request.countdownSeconds = core->settings.countdownSeconds;
    if (_rewarded)
        request.onEarned = [weak, h] {
            if (auto c = weak.lock())
                c->thread.Post([h] {
                    if (h.onUserEarnedReward) h.onUserEarnedReward(AdReward{"reward", 1});
                });
        };
    request.onClosed = [weak, h] {
        if (auto c = weak.lock())
            c->thread.Post([h] {
                if (h.onClosed) h.onClosed();
            });
    };
    overlay.Show(std::move(request));
}

}  // namespace ly
