/*
 * Assembles the whole game scene in two phases: everything is built and wired first, then switched
 * on. Popups come before the buttons and menus that open them, since the later builders take
 * pointers to them. Generated boards are announced through the generator's eventBoardGenerated,
 * which feeds the background and the autosave. Collected pairs note a change with the DataManager,
 * and its hook before each save has the generator store the current board. The generator must stay
 * inactive until those listeners are bound.
 */
#include "game/scenes/game_scene.h"

#include "ads_analytics/analytics_ads.h"
#include "ads_analytics/analytics_initialization.h"
#include "ads_analytics/analytics_user_played_time.h"
#include "ads_analytics/button_reward.h"
#include "connect/levels/level_generator.h"
#include "connect/levels/popup_game_result.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/save/data_manager.h"
#include "game/game_services.h"
#include "game/prefabs/board_tutorial.h"
#include "game/prefabs/help_buttons.h"
#include "game/prefabs/hud.h"
#include "game/prefabs/online_prefabs.h"
#include "game/prefabs/popups.h"
#include "game/prefabs/special_couple_bar.h"
#include "game/prefabs/time_challenge.h"
#include "game/scenes/background.h"
#include "game/scenes/game_sounds.h"
#include "game/scenes/mini_games.h"
#include "game/scenes/shell_objects.h"
#include "game/yard/pet_yard.h"
#include "pets/yard/heart_total_views.h"
#include "game/ui/ui_factory.h"
#include "shell/startup/popup_confirm_quit.h"
#include "shell/ui/popup_queue.h"

namespace ly::game {

namespace {

// Saved state is written this long after it changes: a crash loses at most this much play.
constexpr float kAutoSaveDelaySeconds = 3;

// The same camera is later handed to the HUD and the mini-games, so it has to be built before
// both.
Camera* BuildMainCamera(Scene& scene) {
    GameObject* node = scene.CreateRoot("Main Camera");
    node->GetTransform().SetPosition({0, 0, -10});
    auto* camera = node->AddComponent<Camera>();
    camera->isMain = true;
    camera->depth = -1;
    camera->backgroundColor = Color::FromHex(0x9fd8a0);
    return camera;
}

// The node is inactive while its fields are filled, and it is returned that way. BuildGameScene
// activates it only after the listeners for new boards are bound, so the first board is not
// missed.
LevelGenerator* BuildLevelGenerator(Scene& scene) {
    GameServices& services = Services();
    GameObject* node = scene.CreateRoot("LevelGenerator");
    node->SetActive(false);
    auto* generator = node->AddComponent<LevelGenerator>();
    generator->boardsLevelUp = services.boardsLevelUp;
    generator->boardsLoop = services.boardsLoop;
    generator->levelIndex = services.levelIndex;
    generator->popupEvent = services.popupEvent;
    generator->levelGeneratorInstance = services.levelGeneratorInstance;
    // The result popup is placed in the scene; the generator asks the manager for it by this name.
    generator->popupGameResult = &AssetRegistry::Create<Template>("PopupGameResult");
    return generator;
}

// The level's gold a second time, once per popup, after a rewarded advert watched to the end.
void WireDoubleGoldAdvert(PopupGameResult& result, Button& button) {
    GameServices& services = Services();
    auto* reward = button.Owner().AddComponent<ButtonReward>();
    reward->adsManager = services.adsManager;
    // The press only asks for the advert. Gold is paid from onRewardSuccess below, so an advert
    // that fails to open pays nothing here.
    button.onClick.Bind([reward] { reward->ShowReward(); });
    // The advert may end after the popup is gone (the player quit meanwhile): it pays all the same.
    reward->onRewardSuccess.Bind([popup = Handle<PopupGameResult>(&result), accounts = result.Accounts()] {
        // While the popup lives, the payment goes through it. Otherwise the accounts captured at
        // wiring time pay directly, without a popup, so nothing is read from a destroyed object.
        if (popup)
            popup->ClickDoubleReward();
        else
            accounts.Pay(nullptr, {});
    });
    ToastEvent* toasts = services.toastEvent;
    reward->onRewardFailedOpen.Bind([toasts] { toasts->InvokeEventShowToastRewardNotReady(); });
}

// Expects the shell to be inactive still: each component is added first and gets its manager,
// store or callbacks afterwards. Setup of the analytics controller waits for onInitialized instead
// of running here.
void AddAnalytics(GameObject& shell) {
    GameServices& services = Services();
    auto* init = shell.AddComponent<AnalyticsInitialization>();
    init->sdk = services.analyticsSdk;
    AnalyticController* analytics = services.analytics;
    init->onInitialized.Bind([analytics] { analytics->Setup(); });
    auto* adverts = shell.AddComponent<AnalyticsAds>();
    adverts->adsManager = services.adsManager;
    adverts->dataStore.objTarget = services.store;
    shell.AddComponent<AnalyticsAdClick>()->adsManager = services.adsManager;
    auto* playedTime = shell.AddComponent<AnalyticsUserPlayedTime>();
    playedTime->dataStore.objTarget = services.store;
    playedTime->onGotTime.Bind([](int minutes) {
        // The controller is looked up when the minutes arrive, not captured at build time, and
        // without one the report is dropped.
        if (auto* controller = AnalyticController::Instance()) controller->LogUserPlayedMinutes(minutes);
    });
}

}  // namespace

void BuildGameScene(Scene& scene) {
    GameServices& services = Services();
    Camera* mainCamera = BuildMainCamera(scene);
    BackgroundView* background = BuildBackground(scene);
    LevelGenerator* generator = BuildLevelGenerator(scene);
    generator->eventBoardGenerated.Bind(
        [background](IBoardView* board) { background->OnBoardGenerated(board); });

    Hud hud = BuildHud(scene, mainCamera);

    GameObject* popupCanvas = MakeCanvas(scene, "PopupCanvas", kPopupCanvasOrder);
    auto* manager = popupCanvas->AddComponent<PopupManager>();
    manager->popupEvent = services.popupEvent;
    // BuildResultPopup fills this in through its address. It is dereferenced straight after, so
    // that builder must set it.
    Button* doubleGold = nullptr;
    PopupGameResult* result = BuildResultPopup(popupCanvas, &doubleGold);
    WireDoubleGoldAdvert(*result, *doubleGold);
    PopupConfirmQuit* quit = BuildQuitPopup(popupCanvas, generator);
    Popup* skins = BuildSkinsPopup(popupCanvas);
    const RateShareContent links = LoadRateShare();
    Popup* settings = BuildSettingsPopup(popupCanvas, links);
    BuildRatePopup(popupCanvas, links.rate);
    const WheelContent wheel = LoadWheel();
    const DailyContent daily = LoadDaily();
    auto* queue = popupCanvas->AddComponent<PopupQueue>();
    queue->popupEvent = services.popupEvent;
    // A cleared board's result opens by itself a second later, also after a restart, and stays
    // until the next level: nothing queued opens under or over it.
    queue->holds.push_back([generator = Handle<LevelGenerator>(generator)] {
        // Without a generator or a board the hold answers false and the queue is not held back by
        // it. A board with no showing cells left answers true.
        IBoardView* board = generator ? generator->BoardViewInstance() : nullptr;
        return board && board->CellStoreView()->ShowingCells().empty();
    });
    PopupSpin* spin = BuildSpinPopup(popupCanvas, wheel);
    PopupDailyReward* dailyPopup = BuildDailyPopup(popupCanvas, daily);
    // Holds the addresses of the local wheel, daily and links values, which die when this function
    // returns. BuildRewardButtons may read them during its call, but a callback that runs later
    // needs its own copy.
    const RewardPopups rewards{spin, &wheel, dailyPopup, &daily, &links, queue};
    BuildGiftPopups(popupCanvas);
    // Before the shell: the yard's pause handlers (time away, sessions, the egg notice) run before
    // the data manager writes the store.
    PetYard yard = BuildPetYard(scene, popupCanvas);
    Popup* leaderboard = BuildLeaderboardPopup(popupCanvas, BuildAvatarPopup(popupCanvas));
    // The heart total belongs to the yard, which is built before the leaderboard popup, so the two
    // can be joined only here.
    yard.heartTotal->actionShowLeaderboard.Bind([leaderboard] { leaderboard->Open(); });
    const ChallengePopups challengePopups = BuildChallengePopups(popupCanvas);
    GameObject* menu = BuildMenuBar(scene, [skins] { skins->Open(); }, [settings] { settings->Open(); });

    GameObject* shell = BuildShellObjects(scene, quit);
    AddAnalytics(*shell);
    AddOnlineSync(*shell);
    auto* dataManager = shell->AddComponent<DataManager>();
    dataManager->dataSources.emplace_back(services.store);
    dataManager->autoSaveDelay = kAutoSaveDelaySeconds;
    // A removed pair changes the board in play, which reaches the store only at the save itself.
    Handle<DataManager> dataManagerHandle(dataManager);
    // The subscription belongs to one board, so it is made again for each board the generator
    // announces. The handle turns a late event into a no-op once the data manager is gone.
    generator->eventBoardGenerated.Bind([dataManagerHandle](IBoardView* board) {
        board->OnBoardCollectCells().Subscribe([dataManagerHandle](ICellView*, ICellView*) {
            if (dataManagerHandle) dataManagerHandle->NoteChange();
        });
    });
    Handle<LevelGenerator> generatorHandle(generator);
    // Works with NoteChange above: that call only reports that something changed, while this hook
    // brings the board itself up to date just before the write. If the generator is already gone,
    // the hook does nothing and the store keeps the board it last received.
    dataManager->callBackBeforeSaveData.Bind([generatorHandle] {
        if (generatorHandle) generatorHandle->SaveCurrentBoardData();
    });
    GameObject* toasts = BuildToastCanvas(scene);
    GameObject* rewardButtons = BuildRewardButtons(scene, rewards, *generator);
    GameObject* leaderboardButton = BuildLeaderboardButton(scene, leaderboard);
    GameObject* helpButtons = BuildHelpButtons(scene, *generator);
    GameObject* infoBar = BuildSpecialCoupleBar(scene, *generator);
    GameObject* challenge = BuildTimeChallenge(scene, challengePopups, *generator);
    GameObject* tutorial = BuildBoardTutorial(scene, *generator);
    // Comes after the menu, reward, leaderboard, yard and help builders because it takes their
    // finished objects. The two help buttons are found by child name, so renaming them in
    // BuildHelpButtons means changing the names here too.
    MiniGameObjects miniGames = BuildMiniGames(
        scene, mainCamera, hud, {menu, rewardButtons, leaderboardButton, yard.screen->entryCanvas},
        {helpButtons->FindChild("HelpHint"), helpButtons->FindChild("HelpShuffle")});

    AddGameSounds(*generator, *hud.goldView);

    // From here on the scene comes alive, so wiring belongs above this point. The shell with its
    // sound and saving goes first. The background, HUD, popups and toasts are active before the
    // generator, so they are ready when it produces a board.
    shell->SetActive(true);
    background->Owner().SetActive(true);
    hud.canvas->SetActive(true);
    hud.coinCanvas->SetActive(true);
    menu->SetActive(true);
    rewardButtons->SetActive(true);
    leaderboardButton->SetActive(true);
    helpButtons->SetActive(true);
    infoBar->SetActive(true);
    challenge->SetActive(true);
    tutorial->SetActive(true);
    popupCanvas->SetActive(true);
    toasts->SetActive(true);
    generator->Owner().SetActive(true);
    // Set before the yard's roots are activated, so the yard's screen has its full list of board
    // canvases from the start. A new canvas over the board probably belongs here as well as in the
    // activation list above.
    yard.screen->boardCanvases = {menu,    rewardButtons, leaderboardButton, helpButtons,
                                  infoBar, challenge,     tutorial,          miniGames.menu};
    for (GameObject* root : yard.roots) root->SetActive(true);
    miniGames.controller->SetActive(true);
    miniGames.menu->SetActive(true);
}

}  // namespace ly::game
