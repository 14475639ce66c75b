#pragma once
// The adverts of the desktop's advert simulator and what they share with it. Loads and shows are
// asked for on the main loop; every handler is delivered on the simulator's thread.

#include <atomic>
#include <memory>
#include <mutex>
#include <random>

#include "platform/ads_sdk.h"
#include "platform/desktop/advert_overlay.h"
#include "platform/desktop/advert_simulator_settings.h"
#include "platform/desktop/sdk_callback_thread.h"

namespace ly {

struct SimulatorCore {
    enum class LoadOutcome { Filled, NoFill, NetworkError };

    SimulatorCore(AdvertSimulatorSettings settings, unsigned seed)
        : settings(std::move(settings)), random(seed) {}
    LoadOutcome DrawLoadOutcome();

    const AdvertSimulatorSettings settings;
    AdvertOverlayTexts overlayTexts;  // main thread only
    std::mutex randomMutex;
    std::mt19937 random;
    SdkCallbackThread thread;  // last: joined before the rest goes
};

// Load and delivery, shared by the three kinds.
class SimulatedAd : public std::enable_shared_from_this<SimulatedAd> {
public:
    SimulatedAd(std::weak_ptr<SimulatorCore> core, AdHandlers handlers)
        : _core(std::move(core)), _handlers(std::move(handlers)) {}
    virtual ~SimulatedAd() = default;

protected:
    void Load();
    void Deliver(std::function<void()> call) const;

    std::weak_ptr<SimulatorCore> _core;
    const AdHandlers _handlers;
    std::atomic<bool> _loaded = false;
    std::atomic<bool> _destroyed = false;
};

class SimulatedBanner : public SimulatedAd, public IBannerView {
public:
    SimulatedBanner(std::weak_ptr<SimulatorCore> core, AdHandlers handlers, int widthPixels)
        : SimulatedAd(std::move(core), std::move(handlers)), _widthPixels(widthPixels) {}

    void LoadAd(const AdRequest&) override { Load(); }
    void Show() override { _visible = true; }
    void Hide() override { _visible = false; }
    void Destroy() override { _destroyed = true; }
    float GetHeightInPixels() const override;
    bool Visible() const { return _visible && !_destroyed; }

private:
    int _widthPixels;
    bool _visible = true;  // shows once it exists, unless hidden, as an SDK banner does
};

class SimulatedFullScreenAd : public SimulatedAd, public IFullScreenAd {
public:
    SimulatedFullScreenAd(std::weak_ptr<SimulatorCore> core, AdHandlers handlers, bool rewarded)
        : SimulatedAd(std::move(core), std::move(handlers)), _rewarded(rewarded) {}

    void LoadAd(const AdRequest&) override { Load(); }
    bool IsLoaded() const override { return _loaded && !_destroyed; }
    // Main thread: the advert takes the window; it can be shown once.
    void Show() override;
    void Destroy() override { _destroyed = true; }

private:
    bool _rewarded;
};

}  // namespace ly
