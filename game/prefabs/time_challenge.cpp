/*
 * Builds the timed challenge: its two popups, the button that starts it, a hint hand and a
 * countdown bar, all tied together by a TimeChallengeArea. BuildChallengePopups comes first, as
 * BuildTimeChallenge needs its result. The area learns of new boards and cleared levels from the
 * generator, keeps its progress in saved values, and reaches the gift popup through a callback.
 * The popups talk back through hooks bound here, which turn their numbers into localized text.
 */
#include "game/prefabs/time_challenge.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "ads_analytics/button_reward.h"
#include "connect/challenge/time_challenge_area.h"
#include "foundation/popup/popup_manager.h"
#include "game/content_json.h"
#include "game/game_services.h"
#include "game/ui/ui_factory.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/animator.h"
#include "platform/engine/asset.h"
#include "platform/engine/button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "rewards/gifts/popup_gift_double.h"
#include "shell/text/text_format.h"

namespace ly::game {

namespace {

const Color kBrown = Color::FromHex(0x6b4a2b);

// The key serves both as the asset's name and as the key in the game's store, so changing it
// leaves the earlier saved value behind. The store must exist in the services before this runs.
SavedDataBoolObject& SavedBool(const std::string& key) {
    auto& value = AssetRegistry::Create<SavedDataBoolObject>(key);
    value.sourceData.objTarget = Services().store;
    value.dataKey = key;
    return value;
}

SavedDataIntObject& SavedInt(const std::string& key) {
    auto& value = AssetRegistry::Create<SavedDataIntObject>(key);
    value.sourceData.objTarget = Services().store;
    value.dataKey = key;
    return value;
}

// The seconds' part leads with a space, to follow the minutes; alone, in a sentence or centred on the
// bar, it would show as a gap.
std::string WithoutLeadingSpace(const std::string& text) {
    // For an empty or all-space text the search finds nothing and returns a huge position; taking
    // the smaller of it and the size yields an empty string, where substr alone would throw. "
    // 30s" becomes "30s".
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// Uses the formatter as a plain local object and takes the returned text, whereas the countdown
// bar keeps one as a component that reports through its setTextAction.
std::string ShortTime(int seconds) {
    ShortTimeFormat format;
    format.minuteFormat = Text("challenge.minutes");
    format.secondFormat = Text("challenge.seconds");
    return WithoutLeadingSpace(format.Format(seconds));
}

PopupConfirmChallenge* BuildConfirmPopup(GameObject* canvas) {
    PopupFrame frame = MakePopupFrame(canvas, "PopupConfirmChallenge", Text("challenge.title"), {600, 500});
    auto* popup = frame.root->AddComponent<PopupConfirmChallenge>();
    MakeImage(frame.panel, "Clock", "pictures/icons/stopwatch.png", {{0.5f, 0.5f}, {0, 90}, {110, 110}});
    Label* rules =
        MakeLabel(frame.panel, "Rules", "", {{0.5f, 0.5f}, {0, -40}, {520, 120}}, 32, kBrown, false);
    rules->wrap = true;
    // Both hooks fire on opening, seconds first.
    auto seconds = std::make_shared<int>(0);
    // The first hook stores the time and the second writes the whole sentence, so with the order
    // reversed the rules would show the time of the previous opening, or zero. The number is
    // shared because both hooks outlive this function.
    popup->setTimeView.Bind([seconds](int value) { *seconds = value; });
    popup->setGoldView.Bind([rules, seconds](const std::string& gold) {
        rules->SetText(FormatText(Text("challenge.rules"), {ShortTime(*seconds), gold}));
    });
    MakeButton(frame.panel, "Start", "pictures/ui/button_green.png", Text("challenge.start"),
               {{0.5f, 0}, {-135, 80}, {250, 88}}, [popup] { popup->PressOk(); });
    MakeButton(frame.panel, "Cancel", "pictures/ui/button_gray.png", Text("button.close"),
               {{0.5f, 0}, {135, 80}, {250, 88}}, [popup] { popup->Close(); });
    return popup;
}

PopupWantMoreTime* BuildMoreTimePopup(GameObject* canvas) {
    GameServices& services = Services();
    PopupFrame frame = MakePopupFrame(canvas, "PopupWantMoreTime", Text("challenge.time_up"), {600, 600});
    auto* popup = frame.root->AddComponent<PopupWantMoreTime>();
    MakeImage(frame.panel, "Clock", "pictures/icons/hourglass.png", {{0.5f, 0.5f}, {-170, 40}, {100, 100}});
    MakeLabel(frame.panel, "Question", Text("challenge.more_time"), {{0.5f, 0.5f}, {60, 60}, {380, 100}}, 30,
              kBrown, false)
        ->wrap = true;
    Label* extra = MakeLabel(frame.panel, "Extra", "", {{0.5f, 0.5f}, {60, -20}, {380, 60}}, 40, kBrown);
    // Shows the bare number of seconds inside the sentence, without splitting it into minutes as
    // ShortTime does.
    popup->setTimeView.Bind([extra](int seconds) {
        extra->SetText(FormatText(Text("challenge.extra_time"), {std::to_string(seconds)}));
    });
    // One above the other, as on the gift popup: side by side the advert's badge left its label too
    // little room.
    Button* watch = MakeButton(frame.panel, "Watch", "pictures/ui/button_orange.png", Text("button.watch_ad"),
                               {{0.5f, 0}, {0, 175}, {380, 88}});
    AddAdvertBadge(*watch);
    auto* advert = watch->Owner().AddComponent<ButtonReward>();
    advert->adsManager = services.adsManager;
    watch->onClick.Bind([advert] { advert->ShowReward(); });
    // The reward is earned while the advert still covers the board: the extra time starts once the
    // player has closed it, or it would run out unseen.
    auto earned = std::make_shared<bool>(false);
    advert->onRewardSuccess.Bind([earned] { *earned = true; });
    // Reading the flag also clears it, so one watched advert gives extra time once. If the next
    // advert is closed without a reward, the flag is false and nothing happens. This relies on
    // success being reported before the closing.
    advert->onRewardClosed.Bind([popup, earned] {
        if (std::exchange(*earned, false)) popup->OnWatchedAds();
    });
    ToastEvent* toasts = services.toastEvent;
    advert->onRewardFailedOpen.Bind([toasts] { toasts->InvokeEventShowToastRewardNotReady(); });
    // Calls PressCancel, whereas the confirm popup's cancel button simply closes.
    MakeButton(frame.panel, "GiveUp", "pictures/ui/button_gray.png", Text("button.close"),
               {{0.5f, 0}, {0, 75}, {280, 80}}, [popup] { popup->PressCancel(); });
    return popup;
}

// The countdown: a stopwatch, the time left and a bar that empties.
TimeProgress* BuildCountdownBar(GameObject* canvas) {
    Image* track = MakeImage(canvas, "ChallengeBar", "pictures/ui/progress_track.png",
                             {{0.5f, 1}, {0, -150}, {380, 44}});
    GameObject* bar = &track->Owner();
    // Placed as a full bar: 372 by 36 is the track of 380 by 44 less the padding of 4 on each
    // side, and 190 is the track's middle. Change the padding together with these numbers.
    Image* fill = MakeImage(bar, "Fill", "pictures/ui/progress_fill.png", {{0, 0.5f}, {190, 0}, {372, 36}});
    auto* progress = bar->AddComponent<UIProgressBar>();
    progress->outer = track->Owner().GetComponent<RectTransform>();
    progress->inner = fill->Owner().GetComponent<RectTransform>();
    progress->padding = {4, 4, 4, 4};
    MakeImage(bar, "Clock", "pictures/icons/stopwatch.png", {{0, 0.5f}, {-10, 0}, {64, 64}});
    Label* time = MakeLabel(bar, "Time", "", {{0.5f, 0.5f}, {0, 2}, {300, 40}}, 28);
    time->outline = true;
    time->outlineColor = Color{0, 0, 0, 0.5f};
    auto* format = bar->AddComponent<ShortTimeFormat>();
    format->minuteFormat = Text("challenge.minutes");
    format->secondFormat = Text("challenge.seconds");
    // Times with minutes pass through unchanged; a text holding only seconds loses its leading
    // space and so stays centred.
    format->setTextAction.Bind([time](const std::string& text) { time->SetText(WithoutLeadingSpace(text)); });
    auto* timeProgress = bar->AddComponent<TimeProgress>();
    timeProgress->shortTimeView = format;
    timeProgress->uiProgressBar = progress;
    // Starts hidden; the area receives the bar through the returned TimeProgress.
    bar->SetActive(false);
    return timeProgress;
}

}  // namespace

ChallengePopups BuildChallengePopups(GameObject* popupCanvas) {
    return {BuildConfirmPopup(popupCanvas), BuildMoreTimePopup(popupCanvas)};
}

GameObject* BuildTimeChallenge(Scene& scene, const ChallengePopups& challengePopups,
                               LevelGenerator& generator) {
    GameServices& services = Services();
    const Json content = ReadContent("challenge.json");
    GameObject* canvas = MakeCanvas(scene, "ChallengeCanvas", 10);
    auto* area = canvas->AddComponent<TimeChallengeArea>();
    // The keys themselves come from the content, with defaults if they are absent. Editing them
    // there points the area at different saved values, so a player would appear not to have tried
    // the challenge yet.
    area->completedTutorialChallenge =
        &SavedBool(content.value("triedKey", std::string("CompletedTutorialChallenge")));
    area->gotPrizeCount = &SavedInt(content.value("prizeCountKey", std::string("GotChallengePrizeCount")));
    area->minLevelToWork = content.value("minLevelToWork", 4);
    area->levelIndex = services.levelIndex;
    area->goldStore = services.gold;
    area->timeChallengeAreaInstance =
        &AssetRegistry::Create<TimeChallengeAreaInstance>("TimeChallengeAreaInstance");
    area->popupConfirmChallenge = challengePopups.confirm;
    area->popupWantMoreTime = challengePopups.moreTime;
    PopupEvent* popups = services.popupEvent;
    // The popup is looked up when the gift is due, not while building. If the event, the manager
    // or the popup is absent, closed is called directly, so whatever waits for the gift to end
    // still goes on; doubled is not called then. An empty closed is skipped, as calling it would
    // throw.
    area->openDoubleGift = [popups](int gold, std::function<void()> closed, std::function<void()> doubled) {
        PopupManager* manager = popups ? popups->GetPopupManager() : nullptr;
        if (auto* gift = manager ? manager->GetPopup<PopupGiftDouble>() : nullptr)
            gift->OpenGolds(gold, std::move(closed), std::move(doubled));
        else if (closed)
            closed();
    };

    // The area is a component of the canvas that holds this button, so a plain pointer is enough
    // here, unlike in the generator's callbacks below.
    Button* button = MakeButton(canvas, "Challenge", "pictures/ui/wheel_hub.png", "",
                                {{1, 0}, {-72, 250}, {104, 104}}, [area] { area->OnPressChallenge(); });
    MakeImage(&button->Owner(), "Icon", "pictures/icons/stopwatch.png", {{0.5f, 0.5f}, {0, 6}, {64, 64}});
    AddRoundButtonCaption(*button, Text("challenge.button"), {-8, -16}, {136, 34});
    area->buttonView = &button->Owner();
    // Hidden until the area decides otherwise; it gets the node through buttonView.
    area->buttonView->SetActive(false);

    // Beside the helps under the board, where no board reaches; a hand nods at it until first pressed.
    Image* pointer =
        MakeImage(canvas, "ChallengePointer", "pictures/icons/hand.png", {{1, 0}, {-150, 262}, {56, 56}});
    auto* nod = pointer->Owner().AddComponent<Animator>();
    // The curve rises from 0 to 1 at the midpoint and returns to 0 with flat ends, so the hand
    // grows to 1.2 after 0.4 seconds and is back at 1 after 0.8. Equal ends let the loop repeat
    // without a jump.
    nod->AddClip({"Nod",
                  0.8f,
                  true,
                  {{TweenProperty::Scale,
                    {1, 1, 1},
                    {1.2f, 1.2f, 1},
                    AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}})}},
                  {}});
    // No trigger is mapped for this clip, so it is set as the default one.
    nod->defaultClip = "Nod";
    area->tutorialView = &pointer->Owner();
    area->tutorialView->SetActive(false);
    area->timeProgress = BuildCountdownBar(canvas);

    // The generator can outlive this canvas, so both callbacks check the handle before touching
    // the area.
    Handle<TimeChallengeArea> handle(area);
    generator.eventBoardGenerated.Bind([handle](IBoardView* board) {
        if (handle) handle->OnBoardGenerate(board);
    });
    generator.eventLevelCleared.Bind([handle] {
        if (handle) handle->OnLevelCleared();
    });
    return canvas;
}

}  // namespace ly::game
