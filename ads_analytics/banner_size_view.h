#pragma once
// Keeps a marker at the bottom edge of a camera's view, raised by the banner's height, so that
// scene content can stay clear of the banner. Watches the height once a second until a banner
// has appeared.

#include "ads_analytics/i_ads_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"

namespace ly {

class BannerSizeView : public Component {
public:
    IAdsManager* adsManager = nullptr;
    GameObject* bannerPlaceHolder = nullptr;

    static constexpr float kWatchIntervalSeconds = 1;
    static constexpr float kChangeThresholdPixels = 1;

    void Setup(Camera* camera);
    void RefreshView();

private:
    float BannerHeight() const;
    Routine IeWatchBannerHeight();

    Handle<Camera> _cam;
    RoutineId _watch = 0;
};

}  // namespace ly
