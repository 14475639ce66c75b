/*
 * Checks the marker's place before and after a fake banner loads, and the warning given when no
 * camera was set.
 */
#include "ads_analytics/banner_size_view.h"

#include <gtest/gtest.h>

#include "ads_analytics/ads_manager.h"
#include "platform/engine.h"
#include "platform/headless/fake_mobile_ads.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

TEST(BannerSizeViewTest, MarkerSitsAtTheViewsBottomRaisedByTheBannerOnceItLoads) {
    FakeMobileAds ads;
    ads.SetBannerHeight(128);
    AdsManager manager;
    manager.sdk = &ads;
    HeadlessHost host;  // 720 x 1280

    GameObject* camObject = host.ActiveScene().CreateRoot("camera");
    // The camera is off the origin on each axis, so the checks show that the marker follows its x
    // and y but is put at z 0.
    camObject->GetTransform().SetPosition({2, 3, -10});
    auto* camera = camObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    GameObject* marker = host.ActiveScene().CreateRoot("marker");
    auto* view = host.ActiveScene().CreateRoot("view")->AddComponent<BannerSizeView>();
    view->adsManager = &manager;
    view->bannerPlaceHolder = marker;

    view->Setup(camera);
    // No banner has loaded yet, so the marker is at the bare bottom edge: 3 less the half height
    // of 5 is -2.
    EXPECT_NEAR(marker->GetTransform().Position().y, 3 - 5, 1e-4);
    EXPECT_NEAR(marker->GetTransform().Position().x, 2, 1e-4);
    EXPECT_EQ(marker->GetTransform().Position().z, 0);

    manager.Init();
    host.StepSeconds(2.5);  // the banner loads at 1 s; the watch notices within a second
    // 128 of 1280 pixels is a tenth of the 10-unit view height.
    EXPECT_NEAR(marker->GetTransform().Position().y, 3 - 5 + 1, 1e-4);
}

TEST(BannerSizeViewTest, RefreshWithoutACameraWarns) {
    HeadlessHost host;
    LogCapture log;
    auto* view = host.ActiveScene().CreateRoot("view")->AddComponent<BannerSizeView>();
    // Setup was not called, so the camera handle is empty and the refresh must stop at the
    // warning.
    view->RefreshView();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot Find Camera To Update View"));
}

}  // namespace
}  // namespace ly
