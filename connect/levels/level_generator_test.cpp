/*
 * Runs the generator, the result popup and the background view in a headless scene with fake
 * analytics. BuildScene() wires up a popup canvas and a generator around the fixture's saved
 * values, and activating the generator places the first board. The boards and the generator's
 * events write into one shared journal, so a test can check the order of steps across both. Tests
 * that look at later steps only empty the journal first.
 */
#include "connect/levels/level_generator.h"

#include <gtest/gtest.h>

#include "ads_analytics/analytic_controller.h"
#include "connect/levels/background_view.h"
#include "connect/levels/level_generator_instance.h"
#include "connect/levels/popup_game_result.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/saved/money_store_object.h"
#include "foundation/saved/saved_scene_fixture.h"
#include "platform/headless/fake_analytics.h"

namespace ly {
namespace {

// A board that records what the generator does to it; Clear() plays the last pair away.
struct JournalBoard : Component, IBoardView {
    // Belongs to the fixture. It has to be set before the first noted call, which the template's
    // builder sees to.
    std::vector<std::string>* journal = nullptr;
    // The tests raise it themselves in place of a played board.
    Event<> cleared;
    Event<ICellView*, ICellView*> collected;
    // The owner's name goes in front, as in "Level2(Clone).Clean", so the entry tells the old
    // board from the new one when both appear in a change of level.
    void Note(const std::string& what) { journal->push_back(Owner().Name() + "." + what); }
    Event<>& OnBoardCleared() override { return cleared; }
    Event<ICellView*, ICellView*>& OnBoardCollectCells() override { return collected; }
    void Setup() override { Note("Setup"); }
    void Clean() override { Note("Clean"); }
    // Stays null except in the test of the background's placement, which needs a camera.
    ICellStoreView* store = nullptr;
    ICellStoreView* CellStoreView() override { return store; }
    CouplePick GetCoupleCells() override { return {}; }
    void SaveData() override { Note("SaveData"); }
    void ShowHelp() override {}
    void Shuffle() override {}
    bool CheckHaveLink(Vector3, Vector3, std::vector<Vector2Int>&) override { return false; }
    void ForceDestroyCells(ICellView*, ICellView*) override {}
    void AddGold(double) override {}
    void ClearSelectingCell() override {}
    void SelectCell(ICellView*) override {}
    void Pause() override { Note("Pause"); }
    void Resume() override { Note("Resume"); }
};

// Deliberately not a PopupGameResult, so that the generator's cast would fail on a copy of this
// popup.
struct PlainPopup : Popup {};

// Has nothing to offer but the camera and a forward direction along +z; the cells are always
// missing.
struct CameraOnlyStore : ICellStoreView {
    Camera* camera = nullptr;
    ICellView* GetCell(Vector3) override { return nullptr; }
    Vector3 WorldCenter() const override { return {}; }
    Vector3 WorldForward() const override { return {0, 0, 1}; }
    std::vector<ICellView*> ShowingCells() override { return {}; }
    Camera* CameraView() override { return camera; }
    void Init() override {}
};

class LevelGeneratorTest : public ::testing::Test {
protected:
    // The fake SDK is in place before Setup() runs, and the controller is ready before any test
    // changes a level, since going forward logs through it.
    LevelGeneratorTest() {
        analytics.sdk = &sdk;
        analytics.developmentBuild = false;
        analytics.Setup();
        // Five first levels and three loop boards: the expected names in the tests below are
        // worked out from these counts. Indexes 0 to 4 give Level0 to Level4, 5 to 7 give Loop0 to
        // Loop2, and 8 starts the loop again.
        for (int i = 0; i < 5; ++i) first.push_back(&MakeBoardTemplate("Level" + std::to_string(i)));
        for (int i = 0; i < 3; ++i) loop.push_back(&MakeBoardTemplate("Loop" + std::to_string(i)));
    }

    // The builder captures the fixture, so each board made from the template writes to this test's
    // journal, and the template must not be used once the fixture is gone.
    Template& MakeBoardTemplate(const std::string& name) {
        return AssetRegistry::Create<Template>(name, [this] {
            auto root = GameObject::Create();
            root->AddComponent<JournalBoard>()->journal = &journal;
            return root;
        });
    }
    Template& MakePopupTemplate(const std::string& name) {
        return AssetRegistry::Create<Template>(name, [] {
            auto root = GameObject::Create();
            root->AddComponent<PlainPopup>();
            return root;
        });
    }

    // The scene: the popup canvas with the result popup, then the generator (which places the
    // board of the saved level index as soon as it is active).
    LevelGenerator& BuildScene(int savedLevelIndex) {
        // Set before anything is activated, because the generator reads it when it wakes up.
        levelIndex.SetValue(savedLevelIndex);
        GameObject* canvas = fixture.host.ActiveScene().CreateRoot("PopupCanvas");
        // Kept inactive while it is put together, so that its components start with their fields
        // filled.
        canvas->SetActive(false);
        auto* manager = canvas->AddComponent<PopupManager>();
        manager->popupEvent = &popupEvent;
        // Carries the same name as the result template, and this is the popup that the tests watch
        // through `result`.
        GameObject* resultObject = canvas->CreateChild("PopupGameResult");
        result = resultObject->AddComponent<PopupGameResult>();
        result->goldInLevel = &goldInLevel;
        result->goldData = &gold;
        result->levelIndex = &levelIndex;
        result->requireLevelIndexToGetPet = &requireLevel;
        result->doubleBonusView = resultObject->CreateChild("Bonus")->AddComponent<Label>();
        result->requireLevelMessageView = resultObject->CreateChild("Message")->AddComponent<Label>();
        result->requireLevelMessage = &message;
        message.data = {{SystemLanguage::English, "The pet yard opens at level {0}"}};
        result->groupRequireLevel = resultObject->CreateChild("GroupRequireLevel");
        result->groupLeaderboard = resultObject->CreateChild("GroupLeaderboard");
        canvas->SetActive(true);

        GameObject* node = fixture.host.ActiveScene().CreateRoot("LevelGenerator");
        // Inactive for the same reason. The bindings below have to be there as well, or the
        // journal would miss the announcement of the first board.
        node->SetActive(false);
        auto* generator = node->AddComponent<LevelGenerator>();
        generator->boardsLevelUp = first;
        generator->boardsLoop = loop;
        generator->levelIndex = &levelIndex;
        generator->popupEvent = &popupEvent;
        generator->levelGeneratorInstance = &instance;
        generator->popupGameResult = &resultTemplate;
        generator->eventBoardGenerated.Bind([this](IBoardView* board) {
            // IBoardView knows nothing of its game object, so the cast goes across to the
            // Component side of the board to get the name.
            journal.push_back("generated " + dynamic_cast<Component*>(board)->Owner().Name());
        });
        generator->eventNextLevel.Bind([this] { journal.push_back("eventNextLevel"); });
        generator->eventLevelCleared.Bind([this] { journal.push_back("eventLevelCleared"); });
        generator->OnNextLevel.Subscribe([this] { journal.push_back("OnNextLevel"); });
        node->SetActive(true);
        return *generator;
    }

    // For use only while a board is in play. The reference ends with that board, so it must be
    // fetched anew after each change of level.
    JournalBoard& Board(LevelGenerator& generator) {
        return *dynamic_cast<JournalBoard*>(generator.BoardViewInstance());
    }

    // Stands first because members are built in the order of their declaration and the saved
    // objects below are made through it.
    SavedSceneFixture fixture;
    FakeAnalytics sdk;
    AnalyticController& analytics = AssetRegistry::Create<AnalyticController>("Analytics");
    SavedDataIntObject& levelIndex = fixture.MakeSaved<SavedDataIntObject>("LevelIndex");
    // Compared with the level index, which starts at 0, while the message counts from 1: index 3
    // is shown as level 4.
    SavedDataIntObject& requireLevel = fixture.MakeSaved<SavedDataIntObject>("RequireLevel", 3);
    MoneyStoreObject& goldInLevel = fixture.MakeSaved<MoneyStoreObject>("GoldInGame");
    MoneyStoreObject& gold = fixture.MakeSaved<MoneyStoreObject>("Gold");
    TextLocalizeData& message = AssetRegistry::Create<TextLocalizeData>("RequireMessage");
    PopupEvent& popupEvent = AssetRegistry::Create<PopupEvent>("PopupEvent");
    LevelGeneratorInstance& instance =
        AssetRegistry::Create<LevelGeneratorInstance>("LevelGeneratorInstance");
    // Builds a PlainPopup in spite of its name. The result tests can therefore pass only if the
    // manager hands back the popup that already sits under the canvas.
    Template& resultTemplate = MakePopupTemplate("PopupGameResult");
    Template& giftTemplate = MakePopupTemplate("PopupGift");
    std::vector<const Template*> first, loop;
    std::vector<std::string> journal;
    // Null until BuildScene() has run.
    PopupGameResult* result = nullptr;
};

// The cases sit at the borders: the last first level, the start and end of the loop, and its
// second and third rounds. Index 12 gives (12 - 5) % 3 = 1, so Loop1.
TEST_F(LevelGeneratorTest, FirstLevelsPlayOnceThenTheLoopRepeats) {
    LevelGenerator& generator = BuildScene(0);
    const std::pair<int, std::string> cases[] = {{0, "Level0"}, {4, "Level4"}, {5, "Loop0"},
                                                 {7, "Loop2"},  {8, "Loop0"},  {12, "Loop1"}};
    for (const auto& [index, name] : cases)
        EXPECT_EQ(generator.GetBoardTemplate(index)->Name(), name) << index;
}

// Index 6 is (6 - 5) % 3 = 1, so Loop1. The journal shows that the board is set up before it is
// announced.
TEST_F(LevelGeneratorTest, ActivationRegistersAndPlacesTheSavedLevelsBoard) {
    LevelGenerator& generator = BuildScene(6);
    EXPECT_EQ(instance.Instance(), &generator);
    EXPECT_EQ(journal, (std::vector<std::string>{"Loop1(Clone).Setup", "generated Loop1(Clone)"}));
    EXPECT_EQ(Board(generator).Owner().Parent(), &generator.Owner());
}

TEST_F(LevelGeneratorTest, ClearedBoardWaitsASecondAndForTheGiftPopupThenNextReplacesTheBoard) {
    LevelGenerator& generator = BuildScene(2);
    goldInLevel.SetMoney(120);
    Popup* gift = popupEvent.GetPopupManager()->GetPopup(&giftTemplate);
    gift->Open();
    // Drops the entries of the first board, so that only the change of level is compared.
    journal.clear();

    Board(generator).cleared.Raise();
    // The event goes out at once; everything after it has to wait.
    EXPECT_EQ(journal, std::vector<std::string>{"eventLevelCleared"});
    // Longer than the fixed wait of one second, so only the open gift can still hold the result
    // back.
    fixture.host.StepSeconds(1.5);
    EXPECT_FALSE(result->Showing()) << "a gift popup is showing";
    gift->Close();
    // Gives the waiting routine frames in which to notice that the gift has closed.
    fixture.host.StepFrames(2);
    ASSERT_TRUE(result->Showing());
    EXPECT_EQ(result->doubleBonusView->Text(), "+120");
    // Index 2 is still below the required 3, so the message shows instead of the leaderboard.
    EXPECT_TRUE(result->groupRequireLevel->ActiveSelf());
    EXPECT_FALSE(result->groupLeaderboard->ActiveSelf());
    EXPECT_EQ(result->requireLevelMessageView->Text(), "The pet yard opens at level 4");

    // Runs the callback given to Open(), which is the generator's NextLevel().
    result->ClickNext();
    EXPECT_FALSE(result->Showing());
    EXPECT_EQ(levelIndex.Value(), 3);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"eventLevelCleared", "Level2(Clone).Clean", "Level3(Clone).Setup",
                                        "generated Level3(Clone)", "eventNextLevel", "OnNextLevel"}));
    EXPECT_EQ(generator.Owner().ChildCount(), 1) << "the cleared board is gone";
    // The name carries the index of the level left behind, 2, and not the new index 3.
    EXPECT_EQ(sdk.SentNames().back(), "passed_level_2");
}

// Index 3 equals the required index, so the border itself already counts as open.
TEST_F(LevelGeneratorTest, ResultPopupShowsTheLeaderboardOnceThePetYardIsOpen) {
    BuildScene(3);
    result->Open(nullptr);
    EXPECT_FALSE(result->groupRequireLevel->ActiveSelf());
    EXPECT_TRUE(result->groupLeaderboard->ActiveSelf());
}

// Of the 120 gold each part pays 12: the first brings 1000 to 1012 and the tenth brings it to
// 1120.
TEST_F(LevelGeneratorTest, DoubleRewardPaysTheLevelsGoldAgainInTenParts) {
    BuildScene(0);
    goldInLevel.SetMoney(120);
    gold.SetMoney(1000);
    std::vector<double> seen;
    // Subscribed after the starting amounts are set, so that they do not count as parts.
    gold.OnDataChanged.Subscribe([&](double value) { seen.push_back(value); });
    result->Open(nullptr);
    result->ClickDoubleReward();  // no coin generator in this scene: the coins land at once
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_DOUBLE_EQ(seen.front(), 1012);
    EXPECT_DOUBLE_EQ(gold.Money(), 1120);
    EXPECT_EQ(sdk.SentNames().back(), "reward_add_gold");
}

TEST_F(LevelGeneratorTest, OnlyMilestoneLevelsAreReportedAndPreviousLevelReportsNothing) {
    const std::pair<int, bool> cases[] = {{0, true},  {9, true},   {11, false},
                                          {20, true}, {150, true}, {160, false}};
    for (const auto& [index, reported] : cases) {
        LevelGenerator& generator = BuildScene(index);
        // The fake keeps the names of earlier rounds. Without the count, a name from a previous
        // round could pass for a new one.
        const size_t before = sdk.SentNames().size();
        generator.NextLevel();
        const bool sent = sdk.SentNames().size() > before &&
                          sdk.SentNames().back() == "passed_level_" + std::to_string(index);
        EXPECT_EQ(sent, reported) << index;
        journal.clear();
        generator.PreviousLevel();
        // One step forward and one back end at the index the round began with.
        EXPECT_EQ(levelIndex.Value(), index);
        EXPECT_EQ(journal.back(), "eventNextLevel") << "no OnNextLevel going back";
        // Each round builds a whole scene, so the generator and the canvas go before the next one.
        DestroyImmediate(&generator.Owner());
        DestroyImmediate(fixture.host.ActiveScene().Find("PopupCanvas"));
    }
}

// A picture lasts five levels and there are four, so the row repeats after 20: index 19 gives 19 /
// 5 = 3, and index 20 gives 4 % 4 = 0.
TEST_F(LevelGeneratorTest, BackgroundChangesEveryFiveLevelsAndRepeats) {
    BackgroundView& background =
        *fixture.host.ActiveScene().CreateRoot("Background")->AddComponent<BackgroundView>();
    for (int i = 0; i < 4; ++i) background.sprites.push_back(Sprite::Plain({100.f + i, 100}));
    const std::pair<int, int> cases[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {19, 3}, {20, 0}, {24, 0}};
    for (const auto& [index, picture] : cases)
        EXPECT_EQ(background.SpriteForLevel(index), background.sprites[picture]) << index;
}

// Checks three things in turn: a picture narrower than the view, a wider one, and a camera that
// has the picture behind it. The picture has to cover the view in both directions and keep its
// proportions.
TEST_F(LevelGeneratorTest, BackgroundMovesBehindTheBoardCameraAndFillsItsView) {
    Scene& scene = fixture.host.ActiveScene();
    GameObject* cameraNode = scene.CreateRoot("BoardCamera");
    cameraNode->GetTransform().SetPosition({2, 1, -10});
    Camera* camera = cameraNode->AddComponent<Camera>();
    camera->orthographicSize = 8;  // 16 units high and, on the 9:16 screen, 9 wide
    CameraOnlyStore store;
    store.camera = camera;
    JournalBoard& board = *scene.CreateRoot("Board")->AddComponent<JournalBoard>();
    board.journal = &journal;
    board.store = &store;

    GameObject* node = scene.CreateRoot("Background");
    node->GetTransform().SetPosition({0, 0, 5});
    BackgroundView& background = *node->AddComponent<BackgroundView>();
    background.spriteRenderer = node->AddComponent<SpriteRenderer>();
    background.levelIndex = &levelIndex;
    // 6 x 8 units, wider than the view: it fills the height; 3 x 8, narrower: it fills the width.
    background.sprites = {Sprite::Plain({600, 800}), Sprite::Plain({300, 800})};
    // 7 / 5 = 1 selects the second, narrower picture.
    levelIndex.SetValue(7);

    background.OnBoardGenerated(&board);
    EXPECT_EQ(background.spriteRenderer->sprite, background.sprites[1]);
    fixture.host.Step();
    EXPECT_EQ(node->GetTransform().Position(), (Vector3{2, 1, 8}));
    // The 3 x 8 picture is scaled by 3 to reach the width of 9, so its height becomes 24 and runs
    // over the 16 of the view.
    EXPECT_NEAR(background.spriteRenderer->WorldBounds().width, 9, 1e-4);
    EXPECT_NEAR(background.spriteRenderer->WorldBounds().height, 24, 1e-4);

    // Undoes the scale left by the first picture, so the second starts from its own size.
    node->GetTransform().SetLocalScale(Vector3::One());
    levelIndex.SetValue(0);
    background.OnBoardGenerated(&board);
    fixture.host.Step();
    // The 6 x 8 picture is scaled by 2 to reach the height of 16. Its width of 12 is more than the
    // 9 needed; fitting the width would take a scale of only 1.5 and leave the height at 12.
    EXPECT_NEAR(background.spriteRenderer->WorldBounds().height, 16, 1e-4);
    EXPECT_NEAR(background.spriteRenderer->WorldBounds().width, 12, 1e-4);

    LogCapture log;
    cameraNode->GetTransform().SetPosition({0, 0, 20});  // the picture is now behind the camera
    background.OnBoardGenerated(&board);
    fixture.host.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Camera Transform Not Cast To Background Plane!"));
}

}  // namespace
}  // namespace ly
