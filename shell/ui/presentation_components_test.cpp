// The shared screen pieces driven by real pointers on a headless 720x1280 screen, whose canvas
// units are screen pixels with the centre at (360, 640).

#include <gtest/gtest.h>

#include "foundation/saved/saved_scene_fixture.h"
#include "platform/engine/asset.h"
#include "platform/engine/button.h"
#include "platform/engine/camera.h"
#include "platform/engine/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"
#include "shell/ui/button_template_helper.h"
#include "shell/ui/button_templates.h"
#include "shell/ui/collider_button.h"
#include "shell/ui/snap_scroll_rect.h"
#include "shell/ui/switch_view.h"
#include "shell/ui/ui_progress_bar.h"

namespace ly {
namespace {

// Each test gets a fresh fixture, so saved values, buttons and pointer state start anew. The
// canvas is built in the constructor because the tests hang their controls under it.
class PresentationTest : public ::testing::Test {
protected:
    PresentationTest() {
        canvas = fixture.host.ActiveScene().CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
    }
    // The button is 200 by 100 and centred on the canvas, so it covers 260..460 by 590..690 in
    // screen pixels and a touch at kCentre lands on it.
    Button* MakeButton(const std::string& name) {
        GameObject* node = canvas->CreateChild(name);
        node->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {200, 100});
        node->AddComponent<Image>();
        return node->AddComponent<Button>();
    }
    static constexpr Vector2 kCentre{360, 640};

    SavedSceneFixture fixture;
    GameObject* canvas = nullptr;
};

TEST_F(PresentationTest, SwitchShowsTheSavedValueAndOnlyAnInteractableClickInvertsIt) {
    auto& sound = fixture.MakeSaved<SavedDataBoolObject>("SoundOn", true);
    Button* button = MakeButton("Switch");
    // SwitchView::OnEnable returns before listening for changes when boolObject is null, so the
    // object stays inactive until the fields are filled in.
    button->Owner().SetActive(false);  // wired before it wakes, as the scene builders do
    auto* view = button->Owner().AddComponent<SwitchView>();
    view->boolObject = &sound;
    view->onView = button->Owner().CreateChild("On");
    view->offView = button->Owner().CreateChild("Off");
    button->Owner().SetActive(true);
    fixture.host.Step();
    EXPECT_TRUE(view->onView->ActiveSelf());
    EXPECT_FALSE(view->offView->ActiveSelf());

    // The tap runs the whole path: the click inverts the saved value, and the change notice then
    // swaps the two views.
    fixture.host.Tap(kCentre);
    EXPECT_FALSE(sound.Value());
    EXPECT_FALSE(view->onView->ActiveSelf());
    EXPECT_TRUE(view->offView->ActiveSelf());

    button->SetInteractable(false);
    fixture.host.Tap(kCentre);
    // Calling OnClick directly checks the switch's own guard as well, not just whether the button
    // reports a click.
    view->OnClick();
    EXPECT_FALSE(sound.Value()) << "a switch that is not interactable keeps its value";

    // The button is still not interactable here, which shows that the flag blocks clicks only: a
    // value set from outside still reaches the views.
    sound.SetValue(true);  // changed elsewhere
    EXPECT_TRUE(view->onView->ActiveSelf());
}

// One shared zoom and one shared sound on two buttons: a press zooms and sounds, the release puts
// the scale back, and a button that is not interactable does neither.
TEST_F(PresentationTest, SharedPressEffectZoomsAndSoundsOnlyInteractableButtons) {
    auto& zoom = AssetRegistry::Create<ScaleAnimButtonTemplate>("Zoom");
    auto& sound = AssetRegistry::Create<PlaySoundButtonTemplate>("Sound");
    int sounds = 0;
    // Counts the plays, so the test can tell one sound per press from a sound repeated on each
    // frame the finger stays down.
    sound.playSoundEvent.Bind([&] { ++sounds; });
    Button* button = MakeButton("Play");
    button->Owner().AddComponent<ButtonTemplateHelper>()->elements = {&zoom, &sound};
    fixture.host.Step();

    fixture.host.FingerDown(kCentre);
    fixture.host.StepFrames(5);
    // Read while the finger is still down and the zoom is running; a much later reading could
    // catch the curve above 1 or already settled at 1.
    const float pressed = button->GetTransform().LocalScale().x;
    EXPECT_LT(pressed, 0.99f) << "the press curve dips first";
    EXPECT_EQ(sounds, 1);
    fixture.host.FingerUp(kCentre);
    fixture.host.Step();
    // The release comes in mid-zoom, so a scale of exactly 1 after it means the zoom was stopped
    // and the default put back.
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1);

    // The same press again with the flag off: the scale has to stay at 1 and the count at the 1
    // left by the first press.
    button->SetInteractable(false);
    fixture.host.FingerDown(kCentre);
    fixture.host.StepFrames(5);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(sounds, 1);
    fixture.host.FingerUp(kCentre);
    fixture.host.Step();
}

TEST_F(PresentationTest, ProgressBarFillsInsideThePadding) {
    GameObject* outerNode = canvas->CreateChild("Bar");
    auto* outer = outerNode->AddComponent<RectTransform>();
    outer->Place({0.5f, 0.5f}, {}, {460, 40});
    auto* inner = outerNode->CreateChild("Fill")->AddComponent<RectTransform>();
    auto* bar = outerNode->AddComponent<UIProgressBar>();
    bar->outer = outer;
    bar->inner = inner;
    // In the order left, top, right, bottom. The room inside is 460 - 10 - 10 = 440 wide and 40 -
    // 4 - 6 = 30 high, so a quarter gives a width of 110.
    bar->padding = {10, 4, 10, 6};
    fixture.host.Step();

    bar->SetPercent(0.25f);
    EXPECT_FLOAT_EQ(inner->Size().x, 110);
    EXPECT_FLOAT_EQ(inner->Size().y, 30);
    const Rect fill = inner->ScreenRect();
    // The outer bar's left edge is at 360 - 230 = 130, so the fill starts at 140. Vertically its
    // lower edge is 620 and the bottom padding of 6 lifts the fill to 626; the uneven top and
    // bottom values would expose a swap of the two.
    EXPECT_FLOAT_EQ(fill.x, 360 - 230 + 10) << "grows from the left padding";
    EXPECT_FLOAT_EQ(fill.y, 640 - 20 + 6);
    // A fraction above 1 is clamped, so the fill stops at the full 440 instead of running out of
    // the bar.
    bar->SetPercent(3);
    EXPECT_FLOAT_EQ(inner->Size().x, 440);
}

// Three pages 720 apart; the pager sits on the first page.
TEST_F(PresentationTest, PagerTurnsOnePagePerDragAndStopsAtTheEnds) {
    GameObject* area = canvas->CreateChild("Pager");
    area->AddComponent<RectTransform>()->Stretch();
    area->AddComponent<Image>();
    auto* content = area->CreateChild("Content")->AddComponent<RectTransform>();
    // The pages need no size or position here: the pager only counts the active children of
    // content and moves content itself.
    for (int i = 0; i < 3; ++i) content->Owner().CreateChild("Page" + std::to_string(i));
    auto* pager = area->AddComponent<SnapScrollRect>();
    pager->content = content;
    pager->childSpace = 720;
    fixture.host.Step();
    // Plays one whole drag, with a frame for each movement. The half second after the release
    // outlasts the 0.3 second turn, so the next drag isn't ignored as falling within a running
    // one.
    auto drag = [&](std::initializer_list<float> steps) {
        Vector2 at = kCentre;
        fixture.host.FingerDown(at);
        fixture.host.Step();
        for (float dx : steps) {
            at.x += dx;
            fixture.host.FingerMove(at);
            fixture.host.Step();
        }
        fixture.host.FingerUp(at);
        fixture.host.StepSeconds(0.5);
    };

    drag({40});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0) << "the first page has nothing before it";
    // The first step sums to -10, within the idle limit of 13; the second makes it -15 and starts
    // the turn from page 0 to page -1, at x = -720.
    drag({-10, -5});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -720) << "two small drags summing past 13 turn once";
    drag({-40});
    // The drag before this one reached page -2. This one asks for -3, which three pages refuse, so
    // content stays at -1440.
    drag({-40});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -1440) << "never past the last page";
    drag({30});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -720);
}

// A 2x2 world box at the origin, seen by a camera showing 10 units of height on 1280 pixels.
TEST_F(PresentationTest, ColliderButtonClicksOnlyWhenReleasedOnItself) {
    // 1280 pixels for 10 units is 128 pixels a unit, so the 2x2 box reaches 128 pixels from the
    // centre each way. The points used below, 360 pixels up and 300 to the right, are both outside
    // it.
    GameObject* cameraNode = fixture.host.ActiveScene().CreateRoot("Camera");
    cameraNode->GetTransform().SetPosition({0, 0, -10});
    cameraNode->AddComponent<Camera>()->isMain = true;
    auto* target = fixture.host.ActiveScene().CreateRoot("Egg")->AddComponent<ColliderButton>();
    target->colliderSize = {2, 2};
    int downs = 0, ups = 0, clicks = 0;
    target->onMouseDown.Bind([&] { ++downs; });
    target->onMouseUp.Bind([&] { ++ups; });
    target->onMouseClick.Bind([&] { ++clicks; });
    fixture.host.Step();

    fixture.host.Tap(kCentre, 0, false);
    EXPECT_EQ(clicks, 1);
    // This press starts on the box and ends off it: down and up each rise to 2, while the click
    // count stays at the 1 from the tap before.
    fixture.host.FingerDown(kCentre, 0, false);
    fixture.host.Step();
    fixture.host.FingerMove({360, 1000});
    fixture.host.Step();
    fixture.host.FingerUp({360, 1000});
    fixture.host.Step();
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2) << "dragged off, it is still released";
    EXPECT_EQ(clicks, 1) << "but not clicked";
    fixture.host.Tap({360 + 300, 640}, 0, false);
    // Same spot as the first tap, but flagged as over the interface, so position alone can't
    // explain why the box ignores it.
    fixture.host.Tap(kCentre, 0, true);
    EXPECT_EQ(downs, 2) << "a touch beside the box or over the interface is not its own";
}

}  // namespace
}  // namespace ly
