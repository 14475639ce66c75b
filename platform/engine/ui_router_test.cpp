/*
 * Drives the UI through a headless host: a test builds a small hierarchy under one or two
 * canvases, injects touches and checks which listeners ran, what TouchInput reports as covered, or
 * where rectangles land. Click tests step the host after building, so the elements are in place
 * before the first touch. A finger's down, move and up are each followed by their own step, while
 * Tap stands for a whole press and release. The later scale and rectangle tests send no touches
 * and read the layout directly.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"

namespace ly {
namespace {

// A 720x1280 screen and canvas: canvas units are screen pixels, the canvas centre is (360, 640).
class UiRouterTest : public ::testing::Test {
protected:
    UiRouterTest() {
        canvas = host.ActiveScene().CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // A button of `size` whose centre is `offset` from its parent's centre.
    Button* MakeButton(GameObject* parent, const std::string& name, Vector2 offset, Vector2 size,
                       int* clicks) {
        GameObject* o = parent->CreateChild(name);
        // The anchor is the parent's centre and y grows upwards, so on the 720x1280 canvas an
        // offset of {-200, 0} puts the centre at (160, 640).
        o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, offset, size);
        o->AddComponent<Image>();
        auto* button = o->AddComponent<Button>();
        // The listener keeps the caller's pointer, so the counter must outlive every later click
        // on this button. A null pointer leaves the button without a listener, which is enough for
        // tests that only ask what is covered.
        if (clicks) button->onClick.Bind([clicks] { ++*clicks; });
        return button;
    }

    HeadlessHost host;
    GameObject* canvas = nullptr;
};

TEST_F(UiRouterTest, LaterSiblingIsOnTopAndTakesTheClick) {
    int under = 0, over = 0;
    MakeButton(canvas, "under", {0, 0}, {200, 200}, &under);
    MakeButton(canvas, "over", {50, 0}, {200, 200}, &over);
    host.Step();

    // "under" spans x 260 to 460 and "over" spans 310 to 510, so 420 lies in both and 280 only in
    // the first.
    host.Tap({420, 640});  // both cover it
    host.Tap({280, 640});  // only the lower one
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);

    // Reordering alone must change the winner: "over" is now drawn first, so the same point goes
    // to "under" and its count rises from 1 to 2.
    canvas->FindChild("over")->SetAsFirstSibling();
    host.Tap({420, 640});
    EXPECT_EQ(under, 2);
}

TEST_F(UiRouterTest, ClickNeedsDownAndUpOnTheSameInteractableButton) {
    int a = 0, b = 0;
    // The buttons span x 110 to 210 and 510 to 610, so the points 160 and 560 used below are their
    // centres.
    Button* left = MakeButton(canvas, "a", {-200, 0}, {100, 100}, &a);
    MakeButton(canvas, "b", {200, 0}, {100, 100}, &b);
    int downs = 0, ups = 0;
    left->OnPointerDown.Subscribe([&] { ++downs; });
    left->OnPointerUp.Subscribe([&] { ++ups; });
    host.Step();

    host.FingerDown({160, 640});
    host.Step();
    EXPECT_TRUE(left->IsPressed());
    // The release reaches the button that took the press, not the one under the finger, hence one
    // up on the left button and no click on either.
    host.FingerUp({560, 640});  // released over the other button
    host.Step();
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    // Only onClick depends on this flag. The tap raises the down count from 1 to 2 while the click
    // count stays at 0.
    left->SetInteractable(false);
    host.Tap({160, 640});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(downs, 2) << "down and up still reach listeners that check the flag themselves";

    left->SetInteractable(true);
    host.Tap({160, 640});
    EXPECT_EQ(a, 1);
}

TEST_F(UiRouterTest, OverGuiFollowsRaycastTargetsGroupsAndActivity) {
    Button* button = MakeButton(canvas, "b", {0, 0}, {100, 100}, nullptr);
    host.Step();
    EXPECT_TRUE(TouchInput::IsPointerOverGui({360, 640}));
    EXPECT_FALSE(TouchInput::IsPointerOverGui({100, 100}));

    // No step runs between these changes and the queries, so each query has to read the current
    // flags rather than a result kept from the last step. Every flag is restored before the next
    // is tried, so each one is tested alone.
    button->GetComponent<Image>()->raycastTarget = false;
    EXPECT_FALSE(TouchInput::IsPointerOverGui({360, 640}));
    button->GetComponent<Image>()->raycastTarget = true;

    // The group sits on the canvas, above the button, so this also checks that blocking is
    // inherited from an ancestor.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_FALSE(TouchInput::IsPointerOverGui({360, 640}));
    group->blocksRaycasts = true;

    button->Owner().SetActive(false);
    EXPECT_FALSE(TouchInput::IsPointerOverGui({360, 640}));
    canvas->SetActive(false);
    EXPECT_EQ(TouchInput::PointerSink(), nullptr) << "no active canvas, no router";
}

TEST_F(UiRouterTest, NonInteractableGroupBlocksClicksButStillCoversTheScreen) {
    int clicks = 0;
    MakeButton(canvas, "b", {0, 0}, {100, 100}, &clicks);
    // Unlike blocksRaycasts, interactable leaves the hit test alone: the button swallows the tap,
    // and the screen still counts as covered there.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    host.Step();
    host.Tap({360, 640});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(TouchInput::IsPointerOverGui({360, 640}));
}

TEST_F(UiRouterTest, ScaledParentMovesAndShrinksItsChildrenHitArea) {
    int clicks = 0;
    GameObject* panel = canvas->CreateChild("panel");
    panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 400});
    MakeButton(panel, "b", {100, 0}, {100, 100}, &clicks);
    // The panel's scale applies to the child's offset as well as its size: the centre moves from
    // 460 to 410 and the width falls from 100 to 50, giving a span of 385 to 435.
    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    host.Step();
    host.Tap({455, 640});  // where it would be unscaled
    EXPECT_EQ(clicks, 0);
    host.Tap({410, 640});  // 100 * 0.5 right of centre, inside a 50-wide button
    EXPECT_EQ(clicks, 1);
}

// A squashed transform has no inverse; mapping every point to the pivot would make it catch all taps.
TEST_F(UiRouterTest, AnElementOrPictureScaledToNothingCatchesNoPoint) {
    // Flattens x alone, y alone and then both, since one zero axis is enough to make the transform
    // impossible to invert.
    for (Vector3 scale : {Vector3{0, 1, 1}, Vector3{1, 0, 1}, Vector3{0, 0, 1}}) {
        int clicks = 0;
        GameObject* panel = canvas->CreateChild("panel");
        panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 400});
        MakeButton(panel, "b", {0, 0}, {100, 100}, &clicks);
        panel->GetTransform().SetLocalScale(scale);
        // The picture is a scene root outside the canvas, so it covers the world-space hit test
        // while the panel covers the screen-space one.
        GameObject* picture = host.ActiveScene().CreateRoot("picture");
        picture->AddComponent<SpriteRenderer>()->size = Vector2{2, 2};
        picture->GetTransform().SetLocalScale(scale);
        host.Step();
        // The first point is the panel's own pivot, and the second lies far outside even its
        // unscaled rectangle, x 160 to 560.
        for (Vector2 tap : {Vector2{360, 640}, Vector2{10, 10}}) {
            host.Tap(tap);
            EXPECT_FALSE(TouchInput::IsPointerOverGui(tap)) << scale.x << "," << scale.y;
        }
        for (Vector2 world : {Vector2{0, 0}, Vector2{0.5f, 0.5f}, Vector2{30, -30}})
            EXPECT_FALSE(picture->GetComponent<SpriteRenderer>()->ContainsWorldPoint(world))
                << scale.x << "," << scale.y;
        EXPECT_EQ(clicks, 0) << scale.x << "," << scale.y;
        // Both objects go before the next scale is tried, so they cannot affect its hits, and the
        // button is gone before the counter it points to leaves scope.
        DestroyImmediate(panel);
        DestroyImmediate(picture);
    }
}

TEST_F(UiRouterTest, DraggingAScrollViewCancelsTheClickAndScrollsWithinItsRange) {
    GameObject* viewport = canvas->CreateChild("viewport");
    viewport->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 400});
    viewport->AddComponent<Image>();
    auto* scroll = viewport->AddComponent<ScrollView>();
    // Without inertia the content stays where the finger left it, so the positions below can be
    // compared exactly.
    scroll->inertia = false;
    GameObject* content = viewport->CreateChild("content");
    auto* contentRect = content->AddComponent<RectTransform>();
    // The content is as wide as the viewport and hangs from its top edge with a fixed height of
    // 1000. The viewport shows 400 of that, which leaves the scroll range of 600.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 1000};
    scroll->content = contentRect;
    int clicks = 0;
    // Top row of the content, visible at first: centre 50 below the viewport's top (y = 790).
    GameObject* row = content->CreateChild("row");
    auto* rowRect = row->AddComponent<RectTransform>();
    rowRect->anchorMin = rowRect->anchorMax = {0.5f, 1};
    rowRect->pivot = {0.5f, 1};
    rowRect->sizeDelta = {300, 100};
    row->AddComponent<Image>();
    row->AddComponent<Button>()->onClick.Bind([&] { ++clicks; });
    host.Step();
    EXPECT_FLOAT_EQ(scroll->ScrollRange().y, 600);

    host.FingerDown({360, 790});
    host.Step();
    // Moves 100 pixels up, far enough to turn the press into a drag, so the button loses its click
    // although the finger went down on it.
    host.FingerMove({360, 890});
    host.Step();
    host.FingerUp({360, 890});
    host.Step();
    EXPECT_EQ(clicks, 0);
    // The content follows the finger by the full 100, with nothing lost to the drag threshold. The
    // row now spans y 840 to 940, wholly above the viewport's top edge at 840.
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 100);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1 - 100.f / 600);

    // The row is now above the viewport: masked out there, so a tap there hits nothing.
    EXPECT_FALSE(TouchInput::IsPointerOverGui({360, 870}));

    host.FingerDown({360, 700});
    host.Step();
    // The finger travels 540 from a content position of 100, which would give 640; the scroll view
    // stops at its range of 600.
    host.FingerMove({360, 1240});  // far past the end
    host.Step();
    host.FingerUp({360, 1240});
    host.Step();
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 600);

    // A normalized position of 1 is the top of the content, so the row's centre is back at y 790
    // for the tap.
    scroll->SetVerticalNormalizedPosition(1);
    host.Tap({360, 790});
    EXPECT_EQ(clicks, 1) << "a tap without movement still clicks inside a scroll view";
}

TEST_F(UiRouterTest, ACanvasWithAHigherSortingOrderIsOnTop) {
    int front = 0, back = 0;
    // The hierarchy alone would favour "Other", which is created later, so a win for "front" can
    // only come from 5 being above 1.
    canvas->GetComponent<Canvas>()->sortingOrder = 5;
    MakeButton(canvas, "front", {0, 0}, {100, 100}, &front);
    GameObject* other = host.ActiveScene().CreateRoot("Other");  // later in the hierarchy
    other->AddComponent<Canvas>()->sortingOrder = 1;
    MakeButton(other, "back", {0, 0}, {100, 100}, &back);
    host.Step();
    host.Tap({360, 640});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
}

// One screen size with the scale factor expected for it. A match of 0 follows the width ratio, 1
// the height ratio, and values between blend the two.
struct ScaleCase {
    int width, height;
    float match;
    float scale;
};

// The ratios are taken against 720x1280. At 1440x1280 they are 2 and 1, and a match of 0.5 gives
// 2^0.5 * 1^0.5, about 1.414, where a plain average would give 1.5.
TEST(CanvasScaleTest, BlendsWidthAndHeightRatiosInLogSpace) {
    const ScaleCase cases[] = {
        {720, 1280, 0.5f, 1}, {1440, 2560, 0.5f, 2}, {360, 640, 0.5f, 0.5f},
        {1440, 1280, 0, 2},   {1440, 1280, 1, 1},    {1440, 1280, 0.5f, std::sqrt(2.f)},
    };
    HeadlessHost host;
    auto* canvas = host.ActiveScene().CreateRoot("Canvas")->AddComponent<Canvas>();
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
        // Canvas units times the scale must give back the screen width, so Size and ScaleFactor
        // have to agree with each other.
        EXPECT_NEAR(canvas->Size().x * canvas->ScaleFactor(), c.width, 1e-2f);
    }
}

// Expanding keeps the whole reference rectangle on screen, however tall or wide the screen is.
TEST(CanvasScaleTest, ExpandScalesByTheSmallerRatio) {
    // The match column plays no part here. For 360x1280 the ratios are 0.5 and 1, so the scale is
    // 0.5 and the canvas becomes 720x2560 units.
    const ScaleCase cases[] = {
        {720, 1560, 0, 1}, {900, 1280, 0, 1}, {1440, 3120, 0, 2}, {360, 1280, 0, 0.5f}};
    HeadlessHost host;
    auto* canvas = host.ActiveScene().CreateRoot("Canvas")->AddComponent<Canvas>();
    canvas->scaleMode = CanvasScaleMode::Expand;
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height;
        EXPECT_GE(canvas->Size().x, 720 - 1e-2f);
        EXPECT_GE(canvas->Size().y, 1280 - 1e-2f);
    }
}

TEST(RectTransformTest, AnchorsPivotAndStretchPlaceRectanglesOnTheScreen) {
    // Twice the reference size on both axes, so one canvas unit is two screen pixels.
    HeadlessHost host({.screenWidth = 1440, .screenHeight = 2560});
    GameObject* canvas = host.ActiveScene().CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    auto* topRight = canvas->CreateChild("corner")->AddComponent<RectTransform>();
    topRight->anchorMin = topRight->anchorMax = {1, 1};
    topRight->pivot = {1, 1};
    topRight->anchoredPosition = {-10, -20};
    topRight->sizeDelta = {100, 50};
    // In canvas units the right edge is 720 - 10 = 710 and the top edge 1280 - 20 = 1260, so the
    // lower left corner is (610, 1210). Doubled, that is (1220, 2420) with a size of 200x100.
    EXPECT_EQ(topRight->ScreenRect(), (Rect{1440 - 220, 2560 - 140, 200, 100}));

    auto* inset = canvas->CreateChild("fill")->AddComponent<RectTransform>();
    inset->pivot = {0, 0};
    // The inset is 30 units on each side, or 60 pixels. ScreenRect answers in pixels and Size in
    // canvas units, and the corner pivot must not shift the result.
    inset->Stretch(30);
    EXPECT_EQ(inset->ScreenRect(), (Rect{60, 60, 1440 - 120, 2560 - 120}));
    EXPECT_EQ(inset->Size(), (Vector2{720 - 60, 1280 - 60}));
}

}  // namespace
}  // namespace ly
