/*
 * Checks the coin shower from request to payout on a headless host whose time the tests advance by
 * hand. The fixture wires a canvas, a counter, a camera and a generator; its tests cover the
 * coins' path, spacing and reuse, and the immediate payment when none can fly. A separate test
 * flies a lone coin with no canvas or generator, to check the same flight code in world units.
 */
#include "foundation/money/dollar_fly_up_generator.h"

#include <gtest/gtest.h>

#include "platform/engine/asset.h"
#include "platform/engine/camera.h"
#include "platform/engine/canvas.h"
#include "platform/engine/effect_position.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/random.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/time.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

// These differ from the defaults of DollarFlyUp: with the default 0.85 second flight the coins
// would not land in the time the first test allows.
constexpr float kTime1 = 0.2f, kTime2 = 0.5f, kRadius = 50;

// The interface of the game in miniature: a canvas twice the reference size (canvas units are two
// pixels), the generator filling it, the gold counter in the top-left corner and a camera.
class DollarFlyUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed fixes the burst angles and distances, so a run repeats.
        Random::Seed(7);
        auto& coin = AssetRegistry::Create<Template>("coin", [] {
            auto root = GameObject::Create("Coin");
            root->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {40, 40});
            auto* fly = root->AddComponent<DollarFlyUp>();
            fly->radius = kRadius;
            fly->time1 = kTime1;
            fly->time2 = kTime2;
            return root;
        });
        canvas->AddComponent<Canvas>();
        auto* counter = canvas->CreateChild("GoldCounter");
        counter->AddComponent<RectTransform>()->Place({0, 1}, {80, -60}, {60, 60});
        // Wired before it enters the scene, as a template is: it registers itself on waking.
        auto coins = GameObject::Create("Coins");
        generator = coins->AddComponent<DollarFlyUpGenerator>();
        generator->controller = &controller;
        generator->uiCamera = camera;
        generator->template_ = &coin;
        generator->target = counter;
        canvas->AddChild(std::move(coins));
        host.Step();
    }

    // Landed coins, which are inactive, are included, so the count tells reused copies from new
    // ones.
    std::vector<DollarFlyUp*> Coins() const {
        return generator->Owner().GetComponentsInChildren<DollarFlyUp>(true);
    }
    Vector3 Counter() const { return EffectPosition(*generator->target); }

    // The host comes first because members are initialized in order and the camera and canvas
    // below are created in its scene.
    HeadlessHost host{{.screenWidth = 1440, .screenHeight = 2560, .dataDir = {}}};
    Camera* camera = host.ActiveScene().CreateRoot("UiCamera")->AddComponent<Camera>();
    GameObject* canvas = host.ActiveScene().CreateRoot("Canvas");
    DollarFlyUpController& controller = AssetRegistry::Create<DollarFlyUpController>("DollarFlyUpController");
    DollarFlyUpGenerator* generator = nullptr;
};

TEST_F(DollarFlyUpTest, CoinsBurstFromTheViewportPointThenLandOnTheCounterCreditingOnceEach) {
    EXPECT_EQ(controller.Generator(), generator) << "the generator registers itself";
    // At each landing, how many coins still out sit on the counter: the one landing, and only it.
    std::vector<int> onCounterAtLanding;
    int spawned = 0;
    generator->Generate(
        {0.25f, 0.75f, 0}, 3, 0, [&] { ++spawned; },
        [&] {
            // The callback runs before the landing coin turns inactive, so that coin counts
            // itself; those that landed earlier are inactive by now and are left out.
            int onCounter = 0;
            for (auto* coin : Coins())
                if (coin->PoolerStatus() == ObjPoolerStatus::Active &&
                    Vector3::Distance(EffectPosition(coin->Owner()), Counter()) < 1e-3f)
                    ++onCounter;
            onCounterAtLanding.push_back(onCounter);
        });
    ASSERT_EQ(Coins().size(), 1u) << "the first coin leaves at once, the others one frame apart";
    EXPECT_EQ(spawned, 1);
    // The first leg has only begun, with Ease(0) = 0, so the coin still stands at its start: 0.25
    // * 1440 = 360 and 0.75 * 2560 = 1920.
    Vector3 start = EffectPosition(Coins()[0]->Owner());
    EXPECT_NEAR(start.x, 360, 1e-3);
    EXPECT_NEAR(start.y, 1920, 1e-3) << "the viewport point, in pixels of the screen";

    // 0.18 seconds end inside the 0.2 second burst, yet leave time for the other two coins to be
    // sent.
    host.StepSeconds(kTime1 - 0.02);
    EXPECT_LE(Vector3::Distance(EffectPosition(Coins()[0]->Owner()), start), kRadius + 1e-3f)
        << "the burst stays close";
    EXPECT_EQ(Coins().size(), 3u);
    EXPECT_TRUE(onCounterAtLanding.empty()) << "no gold before a coin lands";

    // That makes 0.78 seconds in all against a 0.7 second flight, which leaves room for the coins
    // sent a frame or two later.
    host.StepSeconds(kTime2 + 0.1);
    EXPECT_EQ(onCounterAtLanding, (std::vector<int>{1, 1, 1})) << "each pays as it reaches the counter";
    EXPECT_NEAR(Counter().x, 160, 1e-3) << "the counter's pivot, 80 canvas units from the left";
    for (auto* coin : Coins()) EXPECT_FALSE(coin->Owner().ActiveSelf()) << "back in the pool";

    host.StepSeconds(1);
    EXPECT_EQ(onCounterAtLanding.size(), 3u) << "each coin pays once";
    generator->Generate({0.5f, 0.5f, 0}, 2, 0, nullptr, [] {});
    host.Step();
    EXPECT_EQ(Coins().size(), 3u) << "landed coins are reused";
}

TEST_F(DollarFlyUpTest, TheSpawnIntervalSpacesTheCoins) {
    std::vector<double> sentAt;
    generator->Generate({0.5f, 0.5f, 0}, 10, 0.1f, [&] { sentAt.push_back(Time::GameTime()); }, nullptr);
    host.StepSeconds(1.5);
    ASSERT_EQ(sentAt.size(), 10u);
    // Ten coins leave nine gaps of 0.1 seconds. A wait can end only on a frame, so the total may
    // run over by about a frame, but fall short only by rounding.
    EXPECT_NEAR(sentAt.back() - sentAt.front(), 0.9, HeadlessHost::kFrame * 1.01);
    EXPECT_GE(sentAt.back() - sentAt.front(), 0.9 - 1e-4);
}

TEST_F(DollarFlyUpTest, WithNoCoinsToShowTheGoldIsPaidAtOnce) {
    int paid = 0;
    auto pay = [&] { ++paid; };

    generator->Owner().SetActive(false);
    generator->Generate({0.5f, 0.5f, 0}, 10, 0.1f, nullptr, pay);
    // No frame has been stepped since the request, so the 0.1 second interval played no part.
    EXPECT_EQ(paid, 10) << "an inactive generator pays everything now";
    EXPECT_TRUE(Coins().empty()) << "and shows nothing";

    generator->Owner().SetActive(true);
    // Active again but without a camera, the generator has no start point and takes its other
    // paying branch: 10 + 2 = 12.
    generator->uiCamera = nullptr;
    {
        LogCapture log;
        generator->Generate({0.5f, 0.5f, 0}, 2, 0, nullptr, pay);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Wrong!"));
    }
    EXPECT_EQ(paid, 12);

    DestroyImmediate(&generator->Owner());
    EXPECT_EQ(controller.Generator(), nullptr);
    // The request now goes through the controller, whose handle is empty, and 3 more payments make
    // 15.
    controller.Generate({0.5f, 0.5f, 0}, 3, 0, nullptr, pay);
    EXPECT_EQ(paid, 15) << "with the generator gone, the controller pays";
}

TEST(DollarFlyUpWorldTest, ACoinInTheWorldFliesInWorldUnits) {
    HeadlessHost host;
    Random::Seed(3);
    auto* coin = host.ActiveScene().CreateRoot("Coin")->AddComponent<DollarFlyUp>();
    coin->radius = 0.5f;
    coin->time1 = 0.1f;
    coin->time2 = 0.3f;
    coin->GetTransform().SetPosition({1, 2, 0});
    int landed = 0;
    Vector3 target{-3, 7, 0};
    coin->Setup(target, [&] {
        ++landed;
        // Exact equality holds because the flight sets the target itself before it calls back.
        EXPECT_EQ(coin->GetTransform().Position(), target);
    });
    EXPECT_TRUE(coin->Owner().ActiveSelf());
    // The burst takes 0.1 seconds, and 0.15 is half of the second leg. Ease(0.5) = 0.875, so about
    // an eighth of that leg remains.
    host.StepSeconds(0.1 + 0.15);
    float halfway = Vector3::Distance(coin->GetTransform().Position(), target);
    EXPECT_GT(halfway, 0.01f);
    EXPECT_LT(halfway, Vector3::Distance({1, 2, 0}, target)) << "on its way";
    host.StepSeconds(0.2);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(coin->PoolerStatus(), ObjPoolerStatus::Inactive);
}

}  // namespace
}  // namespace ly
