#include "connect/levels/level_generator.h"
#include "game/game_services.h"
#include "game/prefabs/popups.h"
#include "game/ui/ui_factory.h"
#include "pets/kinds/pet_upgrade_data.h"
#include "rewards/daily/auto_show_daily_reward.h"
#include "rewards/daily/popup_daily_reward.h"
#include "rewards/rate_share/show_rate_popup_if_need.h"
#include "rewards/spin/popup_spin.h"
#include "rewards/spin/spin_open_button.h"
#include "shell/startup/auto_init.h"
#include "shell/ui/popup_queue.h"

namespace ly::game {

namespace {

// The rate prompt's view of the level generator, through its registration asset.
class NextLevelOfGenerator : public Asset, public INextLevelSource {
public:
    LevelGeneratorInstance* generators = nullptr;
    Event<>* NextLevelEvent() override {
        LevelGenerator* generator = generators ? generators->Instance() : nullptr;
        return generator ? &generator->OnNextLevel : nullptr;
    }
};

// The rate prompt's view of the yard's pet kinds.
class PetKindsOfYard : public Asset, public IPetKindsView {
public:
    PetDataStore* pets = nullptr;
    std::vector<Event<>*> AliveDataChangedEvents() override {
        std::vector<Event<>*> events;
        if (pets)
            for (PetUpgradeData* kind : pets->data) events.push_back(&kind->OnAliveDataChanged());
        return events;
    }
    int OwnedPetCount() override { return pets ? pets->OwnedPetCount() : 0; }
};

// A round side button with a picture, a caption and, when asked for, a notice dot.
Button* MakeSideButton(GameObject* canvas, const std::string& name, const std::string& icon,
                       const std::string& caption, float y, GameObject** redDot = nullptr) {
    Button* button = MakeButton(canvas, name, "pictures/ui/wheel_hub.png", "", {{0, 1}, {70, y}, {104, 104}});
    MakeImage(&button->Owner(), "Icon", icon, {{0.5f, 0.5f}, {0, 6}, {64, 64}});
    AddRoundButtonCaption(*button, caption, {0, 2}, {120, 34});
    if (redDot)
        *redDot =
            &MakeImage(&button->Owner(), "RedDot", "pictures/ui/red_dot.png", {{1, 1}, {-12, -12}, {30, 30}})
                 ->Owner();
    return button;
}

void AddSpinButton(GameObject* canvas, PopupSpin* popup, const WheelContent& wheel) {
    GameServices& services = Services();
    GameObject* redDot = nullptr;
    Button* button =
        MakeSideButton(canvas, "OpenSpin", "pictures/icons/spin.png", Text("spin.open"), -190, &redDot);
    button->onClick.Bind([popup] { popup->Open(); });
    auto* view = button->Owner().AddComponent<ButtonOpenSpinPopupView>();
    view->redDot = redDot;
    view->requireLevelIndex = wheel.requireLevelIndex;
    view->adsManager = services.adsManager;
    view->spinCount = wheel.tickets;
    view->levelIndex = services.levelIndex;
    view->spinTimeDataStore = wheel.bank;

    // The bank's status and the free tickets move on while the wheel is closed too.
    canvas->AddComponent<SpinTimeDataStoreHelper>()->target = wheel.bank;
    auto* tickets = canvas->AddComponent<AutoIncreaseSpinCountInDay>();
    tickets->dataStore.objTarget = services.store;
    tickets->secondToAdd = wheel.secondToAdd;
    tickets->spinCount = wheel.tickets;
}

void AddDailyButton(GameObject* canvas, PopupDailyReward* popup, const DailyContent& daily,
                    LevelGenerator& generator, PopupQueue* queue) {
    Button* button =
        MakeSideButton(canvas, "OpenDaily", "pictures/icons/calendar.png", Text("daily.open"), -330);
    button->onClick.Bind([popup] { popup->Open(); });
    DailyRewardManager* manager = daily.manager;
    auto* init = canvas->AddComponent<AutoInit>();
    init->initEvent.Bind([manager] { manager->Setup(); });
    auto* show = canvas->AddComponent<AutoShowDailyReward>();
    show->data = manager;
    show->levelIndexStore = Services().levelIndex;
    show->requireLevelIndex = daily.requireLevelIndex;
    // It waits for a popup already open (the result of a level cleared before a restart); by then
    // the player may have taken today's prize from the calendar button.
    show->action.Bind([queue, manager, popup] {
        queue->Enqueue([manager, popup] {
            if (manager->ClaimableToday()) popup->Open();
        });
    });
    generator.eventBoardGenerated.Bind([show](IBoardView* board) { show->OnBoardGenerate(board); });
}

}  // namespace

GameObject* BuildRewardButtons(Scene& scene, const RewardPopups& popups, LevelGenerator& generator) {
    GameObject* canvas = MakeCanvas(scene, "RewardsCanvas", 10);
    AddSpinButton(canvas, popups.spin, *popups.wheel);
    AddDailyButton(canvas, popups.daily, *popups.dailyContent, generator, popups.queue);
    GameServices& services = Services();
    // Beside the queue on the popup canvas, which stays when the yard, where pets hatch, hides
    // the board's buttons.
    auto* rate = popups.queue->Owner().AddComponent<ShowRatePopupIfNeed>();
    rate->startLevelIndex = popups.rateShare->startLevelIndex;
    rate->stepLevel = popups.rateShare->stepLevel;
    rate->levelIndex = services.levelIndex;
    rate->popupEvent = services.popupEvent;
    rate->popupQueue = popups.queue;
    // The rate popup is placed in the scene; the manager finds it by this name.
    rate->popupRate = &AssetRegistry::Create<Template>("PopupRate");
    auto& nextLevel = AssetRegistry::Create<NextLevelOfGenerator>("NextLevelOfGenerator");
    nextLevel.generators = services.levelGeneratorInstance;
    rate->levelGeneratorInstance = &nextLevel;
    auto& petKinds = AssetRegistry::Create<PetKindsOfYard>("PetKindsOfYard");
    petKinds.pets = services.petContent->pets;
    rate->petDataStore = &petKinds;
    return canvas;
}

}  // namespace ly::game
