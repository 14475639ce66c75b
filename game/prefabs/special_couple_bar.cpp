/*
 * Puts a timed gold offer on its own canvas and wires it to the board and to a rewarded advert. A
 * newly generated board goes to the SpecialCellManager, which shares one DestroyRichCoupleItem
 * with the view. The item's show and hide events switch taps on and off; a tap opens the advert,
 * and its success unlocks the item through the view. Callbacks held by objects that may outlive
 * the scene go through handles.
 */
#include "game/prefabs/special_couple_bar.h"

#include "ads_analytics/button_reward.h"
#include "connect/special/item_view.h"
#include "connect/special/special_cell_manager.h"
#include "game/content_json.h"
#include "game/game_services.h"
#include "foundation/money/money.h"
#include "game/ui/ui_factory.h"

namespace ly::game {

namespace {

// The offer grows in when it starts and shrinks away when it ends.
void AddShowHide(Animator& animator) {
    // Both clips use one curve in opposite directions and scale x and y alone, so Hide ends at the
    // same {0, 0, 1} the offer is given when built.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    animator.AddClip({"Show", 0.3f, false, {{TweenProperty::Scale, {0, 0, 1}, {1, 1, 1}, ease}}, {}});
    animator.AddClip({"Hide", 0.25f, false, {{TweenProperty::Scale, {1, 1, 1}, {0, 0, 1}, ease}}, {}});
    animator.MapTrigger("Show", "Show");
    animator.MapTrigger("Hide", "Hide");
}

}  // namespace

GameObject* BuildSpecialCoupleBar(Scene& scene, LevelGenerator& generator) {
    GameServices& services = Services();
    const Json content = ReadContent("special.json");
    auto& item = AssetRegistry::Create<DestroyRichCoupleItem>("DestroyRichCoupleItem");
    // Set before the prize label is made, because that label takes its text from here once.
    // Without a "gold" entry the prize is 300.
    item.gold = content.value("gold", 300.0);

    GameObject* canvas = MakeCanvas(scene, "InfoBarCanvas", 10);
    auto* manager = canvas->AddComponent<SpecialCellManager>();
    manager->item = &item;
    manager->minCellCountToShow = content.value("minCellCountToShow", 24);
    manager->timeShow = content.value("timeShow", 25.f);
    manager->dollarFlyUpController = services.dollarFlyUpController;
    manager->goldData = services.gold;
    // The generator may still raise its event after the canvas is destroyed; the handle then tests
    // false and the call is skipped.
    Handle<SpecialCellManager> handle(manager);
    generator.eventBoardGenerated.Bind([handle](IBoardView* board) {
        if (handle) handle->Init(board);
    });

    GameObject* bar = MakeNode(canvas, "InfoBar");
    // Between the gold and the level at the top: the side columns hold the game's buttons, and the
    // board may reach anywhere else.
    Button* offer =
        MakeButton(bar, "RichCouple", "pictures/ui/panel.png", "", {{0.5f, 1}, {0, -78}, {150, 96}});
    GameObject* node = &offer->Owner();
    node->GetTransform().SetLocalScale({0, 0, 1});
    // Shrunk away it must not take taps either: a zero scale maps every point onto its centre.
    // The offer outlives the scene, hence the handle.
    Handle<Image> face(node->GetComponent<Image>());
    face->raycastTarget = false;
    item.OnShow().Subscribe([face] {
        if (face) face->raycastTarget = true;
    });
    // Taps stop as soon as the item reports its end, without waiting for the 0.25 seconds of
    // shrinking.
    item.OnHide().Subscribe([face] {
        if (face) face->raycastTarget = false;
    });
    MakeImage(node, "Icon", "pictures/icons/money_bag.png", {{0, 0.5f}, {30, 10}, {44, 44}});
    MakeLabel(node, "Prize", Money(item.gold).ToString(), {{0, 0.5f}, {96, 12}, {96, 36}}, 28,
              Color::FromHex(0x8a4b0f));
    MakeImage(node, "Advert", "pictures/icons/advert.png", {{1, 1}, {-14, -14}, {26, 26}});
    MakeImage(node, "TimeTrack", "pictures/ui/progress_track.png", {{0.5f, 0}, {0, 14}, {128, 14}});
    // Two units smaller than the track on each side, so the track shows as a border around the
    // fill.
    Image* fill =
        MakeImage(node, "TimeFill", "pictures/ui/progress_fill.png", {{0.5f, 0}, {0, 14}, {124, 10}});
    fill->type = ImageType::Filled;

    auto* view = node->AddComponent<infobar::ItemView>();
    view->target = &item;
    view->anim = node->AddComponent<Animator>();
    AddShowHide(*view->anim);
    view->percentView = fill;
    auto* advert = node->AddComponent<ButtonReward>();
    advert->adsManager = services.adsManager;
    offer->onClick.Bind([advert] { advert->ShowReward(); });
    // The view sits on the same node as the advert button, so a plain pointer lasts as long as the
    // callback's owner.
    advert->onRewardSuccess.Bind([view] { view->Unlock(); });
    // Opening holds the offer's clock and closing releases it, so the two must stay paired: a hold
    // without its release would leave the clock held.
    advert->onRewardOpen.Bind([handle] {
        if (handle) handle->HoldClock(true);
    });
    advert->onRewardClosed.Bind([handle] {
        if (handle) handle->HoldClock(false);
    });
    ToastEvent* toasts = services.toastEvent;
    advert->onRewardFailedOpen.Bind([toasts] { toasts->InvokeEventShowToastRewardNotReady(); });
    bar->AddComponent<infobar::InfoBarView>();
    return canvas;
}

}  // namespace ly::game
