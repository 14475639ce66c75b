/*
 * Follows the way out of the game: a back key press opens the popup through a hook, and the click
 * on quit saves and then ends the application. The recording store notes at each save whether the
 * quit had already been requested, which makes the order of the two visible afterwards. The key
 * state is shared by the whole process, so the fixture resets it before and after each test.
 */
#include "shell/startup/popup_confirm_quit.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/saved/fake_data_storage.h"
#include "platform/engine/application.h"
#include "platform/engine/asset.h"
#include "platform/engine/log.h"
#include "platform/headless/headless_host.h"
#include "platform/keyboard.h"
#include "shell/startup/back_utilities.h"

namespace ly {
namespace {

// Remembers each save and whether the app had already been told to quit at that moment.
class RecordingStorage : public FakeDataStorage {
public:
    struct Save {
        bool forced;
        bool quitAlreadyRequested;
    };
    std::vector<Save> saves;
    // Replaces the fake's own save, so a call leaves nothing but this record.
    void SaveData(bool forceSave) override { saves.push_back({forceSave, Application::QuitRequested()}); }
};

struct PopupConfirmQuitTest : ::testing::Test {
    HeadlessHost host;
    RecordingStorage& store = AssetRegistry::Create<RecordingStorage>("GameData");
    PopupConfirmQuit* popup = nullptr;

    PopupConfirmQuitTest() {
        BackKey::Reset();
        auto* shell = host.ActiveScene().CreateRoot("shell");
        auto* back = shell->AddComponent<BackUtilities>();
        auto* popupObject = shell->CreateChild("PopupConfirmQuit");
        popup = popupObject->AddComponent<PopupConfirmQuit>();
        popup->dataStorage.objTarget = &store;
        // The popup starts hidden, so the test can see the key press bring it up.
        popupObject->SetActive(false);
        back->showPopupConfirmQuit.Subscribe([this] { popup->Open(); });
    }
    ~PopupConfirmQuitTest() override { BackKey::Reset(); }
};

TEST_F(PopupConfirmQuitTest, BackKeyOpensTheConfirmationAndQuittingSavesFirst) {
    host.StepFrames(2);
    EXPECT_FALSE(popup->Showing());

    BackKey::Press();
    // Update reads the key, so the press takes effect once a frame has run.
    host.Step();
    ASSERT_TRUE(popup->Showing());
    EXPECT_TRUE(store.saves.empty()) << "opening the confirmation saves nothing";
    EXPECT_FALSE(Application::QuitRequested());

    popup->ClickQuit();
    ASSERT_EQ(store.saves.size(), 1u);
    EXPECT_TRUE(store.saves[0].forced);
    // False means the save came before the quit request; the other order would record true.
    EXPECT_FALSE(store.saves[0].quitAlreadyRequested);
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(PopupConfirmQuitTest, WithoutAStoreItWarnsAndStillQuits) {
    popup->dataStorage.objTarget = nullptr;
    // Reading the empty reference logs the warning and yields null, so ClickQuit skips the save.
    LogCapture log;
    popup->ClickQuit();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "IDataStorage cannot be null!"));
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace ly
