/*
 * Builds the canvas with the hint and shuffle buttons, an idle detector and an auto-player, using
 * the values in help.json. A click goes through ButtonHelp, which has the stock and the adverts at
 * hand and uses the help through useBuff, bound here to the shared HelpManager. The manager, the
 * detector and the auto-player learn of a new board from one callback on the level generator, so
 * the helps have a board to work on only after the first one is generated.
 */
#include "game/prefabs/help_buttons.h"

#include "connect/help/auto_play_manager.h"
#include "connect/help/board_idle_detector.h"
#include "connect/help/button_help.h"
#include "connect/help/help_manager.h"
#include "connect/help/number_store.h"
#include "game/content_json.h"
#include "game/game_services.h"
#include "game/ui/ui_factory.h"

namespace ly::game {

namespace {

// A slow swell and back while the player is idle; at rest the button keeps its size.
void AddPulse(Animator& animator) {
    // Goes from 0 to 1 and back, so the button is largest, 1.14 times its size, 0.45 seconds into
    // the 0.9 second swell, and each round starts where the last one ended.
    const AnimationCurve swell({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    animator.AddClip(
        {"Pulse", 0.9f, true, {{TweenProperty::Scale, {1, 1, 1}, {1.14f, 1.14f, 1}, swell}}, {}});
    // Moves from scale 1 to scale 1 on purpose: it writes the normal size back, so a pulse that is
    // cut off halfway does not leave the button enlarged.
    animator.AddClip({"Rest", 0.1f, false, {{TweenProperty::Scale, {1, 1, 1}, {1, 1, 1}}}, {}});
    animator.MapBool("Zoom", "Pulse", "Rest");
}

// The key is used twice, as the name in the registry and as the key of the saved value, so two
// helps need different keys to have separate stocks. An empty content object gives the fallback
// key and a start stock of 2.
SavedDataIntObject* MakeStock(const Json& content, const std::string& fallbackKey) {
    auto& stock = AssetRegistry::Create<SavedDataIntObject>(content.value("stockKey", fallbackKey));
    stock.sourceData.objTarget = Services().store;
    stock.dataKey = content.value("stockKey", fallbackKey);
    stock.defaultValue = content.value("startStock", 2);
    return &stock;
}

// A round button with its picture, a caption, and a badge that shows the stock or, when empty, the
// advert icon.
ButtonHelp* MakeHelpButton(GameObject* canvas, const std::string& name, const std::string& icon,
                           const std::string& caption, float x, SavedDataIntObject* stock) {
    GameServices& services = Services();
    Button* button =
        MakeButton(canvas, name, "pictures/ui/wheel_hub.png", "", {{0.5f, 0}, {x, 250}, {116, 116}});
    GameObject* node = &button->Owner();
    MakeImage(node, "Icon", icon, {{0.5f, 0.5f}, {0, 6}, {70, 70}});
    AddRoundButtonCaption(*button, caption, {0, -14}, {160, 34});

    // Count and advert icon sit on the same badge, one over the other; NumberStore gets both so
    // that it can show the one that fits the stock.
    GameObject* badge =
        &MakeImage(node, "Badge", "pictures/ui/red_dot.png", {{1, 1}, {-14, -14}, {44, 44}})->Owner();
    auto* numberStore = node->AddComponent<NumberStore>();
    numberStore->valueStore = stock;
    numberStore->textView = MakeLabel(badge, "Count", "", {{0.5f, 0.5f}, {0, 1}, {44, 40}}, 26);
    numberStore->adsIcon =
        &MakeImage(badge, "Advert", "pictures/icons/advert.png", {{0.5f, 0.5f}, {}, {40, 40}})->Owner();

    auto* animator = node->AddComponent<Animator>();
    AddPulse(*animator);
    auto* help = node->AddComponent<ButtonHelp>();
    help->anim = animator;
    help->numberStore = numberStore;
    help->adsManager = services.adsManager;
    ToastEvent* toasts = services.toastEvent;
    // Only the event's pointer is captured, so the callback does not depend on this function's
    // locals.
    help->rewardNotReady.Bind([toasts] { toasts->InvokeEventShowToastRewardNotReady(); });
    button->onClick.Bind([help] { help->OnClick(); });
    return help;
}

}  // namespace

GameObject* BuildHelpButtons(Scene& scene, LevelGenerator& generator) {
    const Json content = ReadContent("help.json");
    GameObject* canvas = MakeCanvas(scene, "HelpCanvas", 10);
    // Lives in the registry and not on the canvas, which is why the callbacks below can hold it by
    // reference without a handle.
    auto& helps = AssetRegistry::Create<HelpManager>("HelpManager");
    auto* idle = canvas->AddComponent<BoardIdleDetector>();

    const float idleTime = content.value("targetIdleTime", 12.f);
    // The buttons stand at -110 and 110, each 116 wide, which leaves 104 between them. Their
    // captions are 160 wide and still keep 60 apart.
    ButtonHelp* hint = MakeHelpButton(canvas, "HelpHint", "pictures/icons/hint.png", Text("board.hint"), -110,
                                      MakeStock(content.value("hint", Json::object()), "HelpHintStock"));
    hint->useBuff.Bind([&helps] { helps.HelpFindCouple(); });
    ButtonHelp* shuffle =
        MakeHelpButton(canvas, "HelpShuffle", "pictures/icons/shuffle.png", Text("board.shuffle"), 110,
                       MakeStock(content.value("shuffle", Json::object()), "HelpShuffleStock"));
    shuffle->useBuff.Bind([&helps] { helps.HelpShuffle(); });
    // Both buttons watch the same detector with the same waiting time, 12 unless the content sets
    // another.
    for (ButtonHelp* button : {hint, shuffle}) {
        button->boardIdleDetector = idle;
        button->targetIdleTime = idleTime;
    }

    const Json autoContent = content.value("autoPlay", Json::object());
    GameObject* autoNode = MakeNode(canvas, "AutoPlay");
    // The auto-player is off unless the content turns it on, yet it is built and wired either way.
    autoNode->SetActive(autoContent.value("active", false));
    auto* autoPlay = autoNode->AddComponent<AutoPlayManager>();
    // The component's current value is the fallback, so a key left out of the content keeps the
    // component's own default.
    autoPlay->delaySelect = autoContent.value("delaySelect", autoPlay->delaySelect);
    autoPlay->delaySelectRange = autoContent.value("delaySelectRange", autoPlay->delaySelectRange);
    autoPlay->delayDestroy = autoContent.value("delayDestroy", autoPlay->delayDestroy);
    autoPlay->delayDestroyRange = autoContent.value("delayDestroyRange", autoPlay->delayDestroyRange);

    // The generator can outlast this canvas, so its callbacks hold handles and skip a component
    // that is gone.
    Handle<BoardIdleDetector> idleHandle(idle);
    Handle<AutoPlayManager> autoHandle(autoPlay);
    generator.eventBoardGenerated.Bind([&helps, idleHandle, autoHandle](IBoardView* board) {
        helps.OnBoardGenerated(board);
        if (idleHandle) idleHandle->OnBoardGenerated(board);
        if (autoHandle) autoHandle->OnBoardGenerated(board);
    });
    // Only the auto-player is told of a cleared level; the manager and the detector wait for the
    // next board.
    generator.eventLevelCleared.Bind([autoHandle] {
        if (autoHandle) autoHandle->OnBoardCleared();
    });
    return canvas;
}

}  // namespace ly::game
