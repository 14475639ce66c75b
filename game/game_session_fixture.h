#pragma once
// For tests that play the real game headless: one run of the game on a headless host, and a data
// folder that outlives a run, for restarts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "connect/levels/level_generator.h"
#include "connect/levels/popup_game_result.h"
#include "foundation/popup/popup_manager.h"
#include "game/game_services.h"
#include "game/game_setup.h"
#include "platform/device.h"
#include "platform/engine/asset.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/headless/headless_host.h"

namespace ly::game {

// The shown object of that name under `root` (itself included), depth first, or nullptr.
inline GameObject* FindShownIn(GameObject& root, const std::string& name) {
    if (root.Name() == name && root.ActiveInHierarchy()) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (GameObject* found = FindShownIn(*root.GetChild(i), name)) return found;
    return nullptr;
}

// The shown object of that name in the game's scene, or nullptr.
inline GameObject* FindShown(const std::string& name) {
    for (const auto& root : SceneManager::ActiveScene().Roots())
        if (GameObject* found = FindShownIn(*root, name)) return found;
    return nullptr;
}

// One run of the game on a headless host.
struct Session {
    explicit Session(std::string dataDir = {}, Vector2 screen = {720, 1280})
        : host({.screenWidth = int(screen.x), .screenHeight = int(screen.y), .dataDir = std::move(dataDir)}) {
    }

    void StartAndReachTheGameScene(GameSetup setup = {}) {
        Random::Seed(11);
        StartGame(setup);
        ASSERT_TRUE(host.StepUntil([] { return SceneManager::ActiveScene().Name() == "Game"; }, 600));
    }
    void StartAndReachTheBoard(GameSetup setup = {}) {
        ASSERT_NO_FATAL_FAILURE(StartAndReachTheGameScene(setup));
        host.StepSeconds(1.5);  // the board fades in
        ASSERT_NE(Board(), nullptr);
    }
    // Taps the middle of a shown interface object, then lets half a second pass.
    void TapObject(const std::string& name) {
        GameObject* object = FindShown(name);
        ASSERT_NE(object, nullptr) << name;
        host.Tap(UiSpaceOf(*object).ScreenBounds().Center());
        host.StepSeconds(0.5);
    }
    IBoardView* Board() {
        LevelGenerator* generator = Services().levelGeneratorInstance->Instance();
        return generator ? generator->BoardViewInstance() : nullptr;
    }
    std::vector<ICellView*> Tiles() { return Board()->CellStoreView()->ShowingCells(); }
    Vector2 ScreenPointOf(ICellView* cell) {
        Vector3 screen = Board()->CellStoreView()->CameraView()->WorldToScreenPoint(cell->WorldPosition());
        return {screen.x, screen.y};
    }
    // Taps the first linkable pair the board knows of; false when there is none.
    bool TapOnePair() {
        CouplePick pick = Board()->GetCoupleCells();
        if (!pick.found) return false;
        host.Tap(ScreenPointOf(pick.cell1));
        host.Tap(ScreenPointOf(pick.cell2));
        host.StepSeconds(0.4);  // fades and reshuffles settle
        return true;
    }
    void ClearTheBoard() {
        for (int pairs = 0; !Tiles().empty() && pairs < 200; ++pairs)
            ASSERT_TRUE(TapOnePair()) << "a board in play always has a linkable pair";
    }
    PopupGameResult* ResultPopup() {
        return Services().popupEvent->GetPopupManager()->GetPopup<PopupGameResult>();
    }

    HeadlessHost host;
};

// A data folder that outlives one session, for the restart tests.
struct KeptDataDir {
    KeptDataDir() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~KeptDataDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("linkyard-restart-" + std::to_string(::getpid()));
};

// Runs `check` at each window shape the layouts must hold at (a common phone, a tall one, a wide
// one), then puts the default shape back. A session in `check` is started at that shape:
// `Session game({}, size)`; its host sets the screen.
template <typename Check>
void ForEachWindowShape(Check check) {
    for (Vector2 size : {Vector2{720, 1280}, Vector2{720, 1560}, Vector2{900, 1280}}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        check(size);
    }
    Screen::SetSize(720, 1280);
}

// Sets the device's language for as long as it lives; a test in each shipped language keeps one
// beside its session.
struct DeviceLanguage {
    explicit DeviceLanguage(const char* language) {
        DeviceFacts facts;
        facts.systemLanguage = language;
        Device::SetFacts(facts);
    }
    ~DeviceLanguage() { Device::ResetFacts(); }
    DeviceLanguage(const DeviceLanguage&) = delete;
    DeviceLanguage& operator=(const DeviceLanguage&) = delete;
};

// INSTANTIATE_TEST_SUITE_P(Languages, Suite, kShippedLanguages, LanguageName) runs a suite in each.
inline const auto kShippedLanguages = ::testing::Values("English", "French", "Vietnamese", "Spanish");
inline std::string LanguageName(const ::testing::TestParamInfo<const char*>& language) {
    return language.param;
}

inline std::vector<int> IconsOf(Session& game) {
    std::vector<int> result;
    for (ICellView* cell : game.Tiles()) result.push_back(cell->IconIndex());
    return result;
}

}  // namespace ly::game
