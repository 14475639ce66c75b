/*
 * Builds the prize wheel popup: a turning disc of weighted sectors, a fixed pointer, a hub and the
 * spin controls. BuildSpinPopup creates the wheel node first, then the helpers fill it and hand
 * their views to the PopupSpin, which runs the spin. What hangs under circleView turns with the
 * wheel; the rim, hub and pointer are its siblings and stand still. Tickets and the bank of spins
 * come from WheelContent and are shared by the popup and its controls.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "ads_analytics/button_reward.h"
#include "game/game_services.h"
#include "game/prefabs/popups.h"
#include "game/ui/ui_factory.h"
#include "rewards/spin/popup_spin.h"
#include "rewards/spin/spin_ring.h"
#include "shell/sound/sound_volume_control.h"
#include "shell/text/localized_texts.h"
#include "shell/text/text_format.h"

namespace ly::game {

namespace {

constexpr float kWheelSize = 500;
constexpr float kRadius = kWheelSize / 2;

// Angles run clockwise from the top, so sine gives x and cosine gives y: 0 degrees is (0, radius)
// and 90 degrees is (radius, 0).
Vector2 OnCircle(float clockwiseDegrees, float radius) {
    const float r = clockwiseDegrees * std::numbers::pi_v<float> / 180;
    return {radius * std::sin(r), radius * std::cos(r)};
}

// The sectors clockwise from the top, each sized by its prize's weight; the marks where sectors
// start turn with the wheel, so the pointer finds the prize it stands on.
void BuildSectors(PopupSpin& popup, const WheelContent& wheel) {
    // Weights are relative and need not add up to a fixed sum, but the total must be above zero
    // because it divides each sweep.
    float total = 0;
    for (const WheelPrize& prize : wheel.prizes) total += prize.weight;
    float start = 0;
    for (std::size_t i = 0; i < wheel.prizes.size(); ++i) {
        const WheelPrize& prize = wheel.prizes[i];
        // Weights 1, 1 and 2 give sweeps of 90, 90 and 180 degrees, starting at 0, 90 and 180.
        const float sweep = 360 * prize.weight / total;
        const std::string name = "Prize" + std::to_string(i);
        // Each sector is a whole disc of which a part is filled, then turned into place. The
        // second one in that example fills 0.25 and is turned by -90; the minus makes the turn
        // clockwise.
        Image* sector = MakeImage(popup.circleView, name + "Sector", "pictures/ui/wheel_disc.png",
                                  {{0.5f, 0.5f}, {}, {kWheelSize, kWheelSize}}, prize.color);
        sector->type = ImageType::Filled;
        sector->fillMethod = FillMethod::Radial360;
        sector->SetFillAmount(sweep / 360);
        sector->Owner().GetTransform().SetLocalRotation(-start);

        // A thin bar as long as the radius, centred halfway out and turned to the start angle, so
        // it reaches from the hub to the rim.
        Image* divider =
            MakeImage(popup.circleView, name + "Edge", "",
                      {{0.5f, 0.5f}, OnCircle(start, kRadius / 2), {5, kRadius}}, Color{1, 1, 1, 0.85f});
        divider->Owner().GetTransform().SetLocalRotation(-start);

        // This node stays at the wheel's centre and is turned to the middle of the sector, so the
        // picture and count can be placed straight up from it, at 155 and 207.5. A sector from 90
        // to 180 turns it by -135.
        GameObject* node = MakeNode(popup.circleView, name);
        node->GetTransform().SetLocalRotation(-(start + sweep / 2));
        auto* view = node->AddComponent<RewardStoreView>();
        view->count = prize.count;
        view->avatar = Sprite::Load(prize.picture);
        view->avatarView = MakeImage(node, "Avatar", "", {{0.5f, 0.5f}, {0, kRadius * 0.62f}, {70, 70}});
        view->avatarView->preserveAspect = true;
        view->countView = MakeLabel(node, "Count", "", {{0.5f, 0.5f}, {0, kRadius * 0.83f}, {120, 44}}, 30);
        view->countView->outline = true;
        view->countView->outlineColor = Color{0, 0, 0, 0.45f};
        // The wallet pointer and the amount are copied, since the wheel reference may not last
        // until a prize is paid. The wallet itself must.
        view->receiveReward.Bind([pays = prize.pays, count = prize.count] { pays->AddMoney(count); });
        // The mark lies at radius 246, between the pointer segment's ends at 200 and 280, so it
        // crosses that segment as the wheel turns. Moving either out of this range would break the
        // crossing.
        Place mark{{0.5f, 0.5f}, OnCircle(start, kRadius - 4), {2, 2}};
        view->mockPointView = MakeNode(popup.circleView, name + "Mark", &mark);
        // Pushed in the order of wheel.prizes, so the same index names the same prize in both
        // lists.
        popup.rewardStoreViews.push_back(view);
        start += sweep;
    }
    // A narrow sector's prize runs over its neighbours: the prizes go over every sector.
    for (RewardStoreView* view : popup.rewardStoreViews) view->Owner().SetAsLastSibling();
}

// The pointer at the top: a static segment the marks cross, and a picture that flicks at each click.
void BuildPointer(PopupSpin& popup, GameObject* area, const WheelContent& wheel) {
    GameObject* arrow = MakeNode(area, "Arrow");
    auto* view = arrow->AddComponent<SpinArrowView>();
    // One event asset links the arrow's view to the PopSoundPlayer below, so the view needs no
    // pointer to the audio source.
    view->popSoundPlayer = &AssetRegistry::Create<PopSoundPlayerEvent>("SpinTickPlayerEvent");
    GameObject* tick = arrow->CreateChild("Tick");
    auto* source = tick->AddComponent<AudioSource>();
    source->clip = AudioClip::Load("sounds/spin_tick.wav");
    auto* player = tick->AddComponent<PopSoundPlayer>();
    player->eventObject = view->popSoundPlayer;
    player->source = source;
    // Uses the same saved flag as the Sound row in the settings, so that switch also governs the
    // tick.
    auto* mute = tick->AddComponent<SoundVolumeControl>();
    mute->switchBool = Services().soundOn;
    mute->source = source;
    view->minPitch = wheel.minPitch;
    view->maxPitch = wheel.maxPitch;
    view->maxTime = wheel.maxTime;
    // The ends of the segment hang under the arrow node and not under the flicking picture, so a
    // flick does not move the line the marks are tested against.
    Place p0{{0.5f, 0.5f}, {0, kRadius + 30}, {2, 2}}, p1{{0.5f, 0.5f}, {0, kRadius - 50}, {2, 2}};
    view->p0 = MakeNode(arrow, "P0", &p0);
    view->p1 = MakeNode(arrow, "P1", &p1);

    // The picture hangs 40 below this node, so rotating the node swings it about a point above the
    // rim: 290 - 40 puts its centre at 250, right on the wheel's edge.
    Place hinge{{0.5f, 0.5f}, {0, kRadius + 40}, {10, 10}};
    GameObject* flick = MakeNode(arrow, "Pointer", &hinge);
    MakeImage(flick, "Picture", "pictures/ui/wheel_pointer.png", {{0.5f, 0.5f}, {0, -40}, {72, 90}});
    auto* animator = flick->AddComponent<Animator>();
    // Two mirrored flicks, each starting tilted by 16 degrees and settling upright in 0.14
    // seconds. Every clip is fired by a trigger of the same name.
    for (const auto& [clip, tilt] : {std::pair{"Rotate0", 16.f}, std::pair{"Rotate1", -16.f}}) {
        animator->AddClip({clip, 0.14f, false, {{TweenProperty::Rotation, {tilt, 0, 0}, {0, 0, 0}}}, {}});
        animator->MapTrigger(clip, clip);
    }
    view->animator = animator;
    popup.arrowView = view;
}

// The hub and its ring, which fills and glows in a loop.
void BuildHub(GameObject* area, const WheelContent& wheel) {
    MakeImage(area, "Hub", "pictures/ui/wheel_hub.png", {{0.5f, 0.5f}, {}, {130, 130}});
    GameObject* node = MakeNode(area, "Ring");
    auto* ring = node->AddComponent<RingCenterAnim>();
    ring->glowIdle = MakeImage(node, "GlowIdle", "pictures/ui/glow.png", {{0.5f, 0.5f}, {}, {120, 120}});
    ring->imageView = MakeImage(node, "Fill", "pictures/ui/ring.png", {{0.5f, 0.5f}, {}, {104, 104}});
    ring->imageView->type = ImageType::Filled;
    ring->imageView->fillMethod = FillMethod::Radial360;
    Place centre{{0.5f, 0.5f}, {}, {104, 104}};
    // An empty node at the ring's centre carries the glow 46 above it, so turning the node moves
    // the glow around the ring.
    GameObject* run = MakeNode(node, "GlowRun", &centre);
    ring->glowRun = MakeImage(run, "Glow", "pictures/ui/glow.png", {{0.5f, 0.5f}, {0, 46}, {34, 34}});
    auto* control = node->AddComponent<RingCenterAnimControl>();
    control->ringCenterAnim = ring;
    control->spinTimeDataStore = wheel.bank;
}

// The spin button, free with a ticket and through an advert without; the waiting group while
// the bank is empty; the count of banked spins and the time to the next one.
void BuildButtons(PopupSpin& popup, GameObject* panel, const WheelContent& wheel) {
    GameServices& services = Services();
    Place groupPlace{{0.5f, 0}, {0, 190}, {600, 200}};
    GameObject* node = MakeNode(panel, "ButtonSpinGroup", &groupPlace);
    auto* group = node->AddComponent<ButtonSpinGroup>();
    group->spinTimeDataStore = wheel.bank;
    // The component sits one node above the view, so hiding the view does not switch off the
    // component that must show it again.
    group->view = MakeNode(node, "View");
    group->groupActive = MakeNode(group->view, "Spin");
    group->groupInactive = MakeNode(group->view, "Wait");

    Button* spin = MakeButton(group->groupActive, "ButtonSpin", "pictures/ui/button_green.png", "",
                              {{0.5f, 0.5f}, {0, 20}, {300, 96}});
    // A tap goes to ButtonSpin, which has two ways out: spinAction spins at once, while
    // watchRewardAndSpinAction opens the advert, whose success leads to the same popup.Spin().
    auto* button = spin->Owner().AddComponent<ButtonSpin>();
    button->spinCountData = wheel.tickets;
    button->textView =
        &MakeLabel(&spin->Owner(), "Free", Text("spin.button"), {{0.5f, 0.5f}, {0, 2}, {260, 60}}, 44)
             ->Owner();
    button->adsView = MakeNode(&spin->Owner(), "Advert");
    MakeImage(button->adsView, "Icon", "pictures/icons/advert.png", {{0, 0.5f}, {46, 0}, {56, 56}});
    MakeLabel(button->adsView, "Text", Text("spin.button"), {{0.5f, 0.5f}, {24, 2}, {200, 60}}, 44);
    spin->onClick.Bind([button] { button->OnClick(); });
    // The popup is captured by reference. That holds because this button is part of the popup's
    // own panel.
    button->spinAction.Bind([&popup] { popup.Spin(); });
    auto* advert = spin->Owner().AddComponent<ButtonReward>();
    advert->adsManager = services.adsManager;
    button->watchRewardAndSpinAction.Bind([advert] { advert->ShowReward(); });
    advert->onRewardSuccess.Bind([&popup] { popup.Spin(); });
    ToastEvent* toasts = services.toastEvent;
    advert->onRewardFailedOpen.Bind([toasts] { toasts->InvokeEventShowToastRewardNotReady(); });

    Label* left = MakeLabel(group->groupActive, "SpinsLeft", "", {{0.5f, 0.5f}, {0, -62}, {400, 40}}, 28,
                            Color::FromHex(0x6b4a2b));
    group->availableSpinCountString.Bind(
        [left](const std::string& count) { left->SetText(FormatText(Text("spin.spins_left"), {count})); });

    // Has the place and size of the spin button, so the two halves swap without a jump, but it is
    // a plain image with no click action.
    Image* wait = MakeImage(group->groupInactive, "Waiting", "pictures/ui/button_gray.png",
                            {{0.5f, 0.5f}, {0, 20}, {300, 96}});
    MakeImage(&wait->Owner(), "Hourglass", "pictures/icons/hourglass.png", {{0.5f, 0.5f}, {0, 2}, {60, 60}});

    // Placed on the panel and not in the group, so the timer does not vanish with either half of
    // it.
    GameObject* timerNode = MakeNode(panel, "FreeSpinTimer");
    auto* timer = timerNode->AddComponent<FreeSpinCardTimeView>();
    timer->spinTimeDataStore = wheel.bank;
    timer->textFormFormat = LocalizedTexts::Find("spin.free_in");
    timer->detailsView =
        MakeLabel(timerNode, "Text", "", {{0.5f, 0}, {0, 72}, {460, 44}}, 30, Color::FromHex(0x6b4a2b));
    popup.buttonSpinGroup = group;
}

}  // namespace

PopupSpin* BuildSpinPopup(GameObject* canvas, const WheelContent& wheel) {
    PopupFrame frame = MakePopupFrame(canvas, "PopupSpin", Text("spin.title"), {660, 960});
    auto* popup = frame.root->AddComponent<PopupSpin>();
    popup->popupEvent = Services().popupEvent;
    popup->spinCountData = wheel.tickets;
    popup->spinTimeDataStore = wheel.bank;
    popup->spinCurve = wheel.spinCurve;

    // The area is 560 wide around a wheel of 500, which leaves room for the rim of 556.
    Place areaPlace{{0.5f, 0.5f}, {0, 90}, {kWheelSize + 60, kWheelSize + 60}};
    GameObject* area = MakeNode(frame.panel, "WheelArea", &areaPlace);
    Place wheelPlace{{0.5f, 0.5f}, {}, {kWheelSize, kWheelSize}};
    // Must be set before BuildSectors, which creates its nodes under it.
    popup->circleView = MakeNode(area, "Wheel", &wheelPlace);
    BuildSectors(*popup, wheel);
    // Later siblings are drawn over earlier ones, so the rim, hub and pointer are made after the
    // wheel, in this order.
    MakeImage(area, "Rim", "pictures/ui/wheel_rim.png",
              {{0.5f, 0.5f}, {}, {kWheelSize + 56, kWheelSize + 56}});
    BuildHub(area, wheel);
    BuildPointer(*popup, area, wheel);
    BuildButtons(*popup, frame.panel, wheel);
    MakeButton(frame.panel, "CloseSpin", "pictures/ui/button_close.png", "", {{1, 1}, {-30, -30}, {72, 72}},
               [popup] { popup->Close(); });
    return popup;
}

}  // namespace ly::game
