/*
 * Sets up the mini-game side of the game scene: shared assets, the controller with its view, and
 * the menu that opens each game. A menu entry calls the shared GameControllerInstance, which the
 * controller and its event helper also hold, so the menu needs no pointer to the controller
 * itself. The shared assets must be made first, because the gold icon's anchor and the menu read
 * them. Both root objects are returned for the caller to activate.
 */
#include "game/scenes/mini_games.h"

#include "ads_analytics/analytic_controller.h"
#include "connect/challenge/time_challenge_area.h"
#include "connect/controller/game_controller.h"
#include "connect/controller/game_controller_event_helper.h"
#include "game/content_json.h"
#include "game/game_services.h"
#include "game/prefabs/hud.h"
#include "game/prefabs/minigames/mini_game_parts.h"
#include "game/prefabs/minigames/mini_game_templates.h"
#include "game/ui/ui_factory.h"
#include "minigames/host/gold_icon_viewport_anchor.h"
#include "minigames/host/mini_game_view.h"
#include "minigames/host/reward_config.h"
#include "platform/engine.h"
#include "rewards/gifts/popup_gift_helper.h"
#include "shell/ui/plain_popups.h"

namespace ly::game {

namespace {

// Far from the board, so the board's camera never sees a mini-game and the other way round.
constexpr Vector3 kMiniGamePlace{200, 0, 0};

// Fills the MiniGames() services that the rest of this code reads, so it has to run before
// AnchorGoldIcon and BuildMenu.
void MakeSharedAssets(Camera* mainCamera) {
    GameServices& services = Services();
    MiniGameServices& shared = MiniGames();
    shared.uiCamera = mainCamera;
    shared.gameControllerInstance = &AssetRegistry::Create<GameControllerInstance>("GameControllerInstance");
    shared.goldAnchor =
        &AssetRegistry::Create<GoldIconViewPortAnchorInstance>("GoldIconViewPortAnchorInstance");
    auto& gifts = AssetRegistry::Create<PopupGiftHelper>("MiniGamePopupGiftHelper");
    gifts.popupEvent = services.popupEvent;
    gifts.moneyStoreObject = services.gold;
    shared.popupGiftHelper = &gifts;

    // Content without a "slide" object gives an empty one, and the lookups below then fall back to
    // their own defaults.
    const Json slide = ReadContent("minigames.json").value("slide", Json::object());
    // Makes an integer asset backed by the game's store under the given key. The key comes from
    // the content, so changing it there leaves a value saved under the old key unread.
    auto saved = [&services](const std::string& name, const std::string& key, int value) {
        auto& object = AssetRegistry::Create<SavedDataIntObject>(name);
        object.sourceData.objTarget = services.store;
        object.dataKey = key;
        object.defaultValue = value;
        return &object;
    };
    // With nothing in the content, the grid size is kept under SlidePuzzleGridSize and defaults to
    // 3.
    shared.slideGridSize =
        saved("SlideGridSize", slide.value("gridSizeKey", std::string("SlidePuzzleGridSize")),
              slide.value("defaultSize", 3));
    shared.slidePicture =
        saved("SlidePicture", slide.value("pictureKey", std::string("SlidePuzzlePicture")), 0);
    auto& reward = AssetRegistry::Create<RewardConfig>("SlideRewardConfig");
    const Json curve = slide.value("reward", Json::object());
    reward.e = curve.value("e", 2.f);
    reward.f = curve.value("f", 10.f);
    shared.slideReward = &reward;
}

// Ties the HUD's gold icon to the shared anchor asset, through which mini-game code can reach the
// icon without knowing the HUD. It needs goldAnchor to be set already.
void AnchorGoldIcon(Hud& hud, Camera* mainCamera) {
    auto* anchor = hud.goldIcon->AddComponent<GoldIconViewPortAnchor>();
    anchor->targetCamera = mainCamera;
    anchor->rectTransform = hud.goldIcon->GetComponent<RectTransform>();
    anchor->instance = MiniGames().goldAnchor;
}

// One button beside the help buttons opens the list of the three mini-games; each entry opens its
// game over the board. The list is a popup of its own canvas, under the prize popups; while it is
// open the board and the challenge clock wait, the help buttons staying where they are.
GameObject* BuildMenu(Scene& scene, GameControllerInstance* controller, ConnectGameController* connect) {
    GameObject* canvas = MakeCanvas(scene, "MiniGameMenu", 19);
    PopupFrame frame = MakePopupFrame(canvas, "PopupMiniGames", Text("minigames.title"), {520, 560});
    auto* list = frame.root->AddComponent<PopupMoreGame>();
    // Pausing and resuming hang on the popup's own events, not on the buttons, so the close button
    // and a chosen entry are both covered.
    list->EventOnOpen.Subscribe([connect] { connect->PauseGame(); });
    list->EventOnClose.Subscribe([connect] { connect->ResumeGame(); });
    struct Entry {
        const char* name;
        const char* picture;
        const char* text;
        const Template* game;
        const char* analyticsName;
    };
    const Entry entries[] = {
        {"Play2048", "pictures/ui/button_orange.png", "minigame.merge2048", &Merge2048Template(),
         "merge2048"},
        {"PlaySlide", "pictures/ui/button_green.png", "minigame.slide", &SlideTemplate(), "slide_puzzle"},
        {"PlayFiveInARow", "pictures/ui/button_blue.png", "minigame.five_in_a_row", &CaroTemplate(),
         "five_in_a_row"},
    };
    AnalyticController* analytics = Services().analytics;
    // Entries are laid out downwards from the panel's top edge, 110 apart: -170, -280 and -390. A
    // fourth would land at -500, so the 560 high panel would have to grow to keep it clear of the
    // close button.
    float y = -170;
    for (const Entry& entry : entries) {
        // The button keeps copies of the template pointer and the event name, since the entries
        // array and the loop's variables are gone by the time it is pressed.
        const Template* game = entry.game;
        // The slide puzzle, for example, is logged as user_play_mini_game_slide_puzzle. Changing
        // an analyticsName therefore starts a new event.
        std::string event = std::string("user_play_mini_game_") + entry.analyticsName;
        MakeButton(frame.panel, entry.name, entry.picture, Text(entry.text), {{0.5f, 1}, {0, y}, {380, 84}},
                   [controller, game, list, analytics, event] {
                       list->Close();
                       if (analytics) analytics->LogEvent(event);
                       controller->ShowMiniGame(game);
                   });
        y -= 110;
    }
    MakeButton(frame.panel, "CloseMiniGames", "pictures/ui/button_gray.png", Text("button.close"),
               {{0.5f, 0}, {0, 60}, {260, 70}}, [list] { list->Close(); });
    // The list starts closed; only its frame is switched off, so the round button on the same
    // canvas can still open it.
    frame.root->SetActive(false);
    // Left of the help buttons, over the menu bar, with its caption clear of the window's edge.
    Button* open = MakeButton(canvas, "MiniGames", "pictures/ui/wheel_hub.png", "",
                              {{0.5f, 0}, {-262, 250}, {116, 116}}, [list] { list->Open(); });
    MakeImage(&open->Owner(), "Icon", "pictures/icons/sparkles.png", {{0.5f, 0.5f}, {0, 6}, {70, 70}});
    AddRoundButtonCaption(*open, Text("minigames.title"), {0, -14}, {180, 34});
    return canvas;
}

}  // namespace

// Expects the HUD and the main game's controls to be built already. Both lists are taken by value
// and moved into the components, so the caller's own lists are not touched.
MiniGameObjects BuildMiniGames(Scene& scene, Camera* mainCamera, Hud& hud,
                               std::vector<GameObject*> hideWhileOpen, std::vector<GameObject*> helpButtons) {
    GameServices& services = Services();
    MakeSharedAssets(mainCamera);
    AnchorGoldIcon(hud, mainCamera);
    MiniGameServices& shared = MiniGames();

    MiniGameObjects objects;
    objects.controller = scene.CreateRoot("GameController");
    objects.controller->SetActive(false);
    auto* controller = objects.controller->AddComponent<GameController>();
    GameObject* viewNode = objects.controller->CreateChild("MiniGameView");
    viewNode->GetTransform().SetPosition(kMiniGamePlace);
    controller->miniGameView = viewNode->AddComponent<MiniGameView>();
    controller->levelGeneratorInstance = services.levelGeneratorInstance;
    // Looked up by name instead of created, so it relies on the asset being registered before this
    // call.
    controller->timeChallengeAreaInstance =
        AssetRegistry::Find<TimeChallengeAreaInstance>("TimeChallengeAreaInstance");
    controller->gameControllerInstance = shared.gameControllerInstance;
    controller->buttonsHelp = std::move(helpButtons);

    // Takes the same two instances as the controller, so the pause from the menu's list acts on
    // the same board and challenge clock. The menu's callbacks keep its address, so the asset must
    // live as long as they do.
    auto& connect = AssetRegistry::Create<ConnectGameController>("ConnectGameController");
    connect.levelGeneratorInstance = controller->levelGeneratorInstance;
    connect.timeChallengeAreaInstance = controller->timeChallengeAreaInstance;
    objects.menu = BuildMenu(scene, shared.gameControllerInstance, &connect);
    // The menu is added to the hidden group itself, so its button is not left over an open
    // mini-game. This must come before the list is moved into the helper.
    hideWhileOpen.push_back(objects.menu);
    auto* helper = objects.controller->CreateChild("ModeObjects")->AddComponent<GameControllerEventHelper>();
    helper->gameControllerInstance = shared.gameControllerInstance;
    helper->groupHideMiniGames = std::move(hideWhileOpen);
    return objects;
}

}  // namespace ly::game
