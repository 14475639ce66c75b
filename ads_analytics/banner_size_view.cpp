/*
 * Places a marker at the camera's bottom edge plus the banner height, once on setup and again when
 * a once-a-second watch sees the height change.
 */
#include "ads_analytics/banner_size_view.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace ly {

void BannerSizeView::Setup(Camera* camera) {
    _cam = camera;
    RefreshView();
    // Calling Setup again replaces the old watch, so two never run together.
    StopRoutine(_watch);
    _watch = StartRoutine(IeWatchBannerHeight());
}

float BannerSizeView::BannerHeight() const { return adsManager ? adsManager->GetBannerHeightInPixels() : 0; }

void BannerSizeView::RefreshView() {
    Camera* cam = _cam.Get();
    if (!cam) {
        Log::Warning("Cannot Find Camera To Update View", this);
        return;
    }
    if (!bannerPlaceHolder) return;
    float pixels = BannerHeight();
    float bannerWorld = cam->ScreenToWorldPoint({0, pixels, 0}).y - cam->ScreenToWorldPoint({0, 0, 0}).y;
    // The camera's own down and up, so a turned camera still marks its bottom edge.
    float radians = cam->GetTransform().Rotation() * 3.14159265f / 180.f;
    // World up turned by the camera's angle: (0, 1) at 0 degrees, (-1, 0) at 90.
    Vector3 up{-std::sin(radians), std::cos(radians), 0};
    // Half the view down from the centre, then up by the banner: size 5 and banner 1 give -4.
    Vector3 marker = cam->GetTransform().Position() + up * (bannerWorld - cam->orthographicSize);
    marker.z = 0;
    bannerPlaceHolder->GetTransform().SetPosition(marker);
}

Routine BannerSizeView::IeWatchBannerHeight() {
    float old = BannerHeight();
    for (;;) {
        co_await Seconds(kWatchIntervalSeconds);
        float now = BannerHeight();
        if (std::fabs(old - now) > kChangeThresholdPixels) {
            old = now;
            RefreshView();
            // A visible banner ends the watch; a change to no height keeps it going.
            if (now > kChangeThresholdPixels) co_return;
        }
    }
}

}  // namespace ly
