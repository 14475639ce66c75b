#pragma once
// GameController: switches between the board and a mini-game. Showing a mini-game pauses the main
// game (board tiles hidden, the time challenge stopped, the help buttons hidden) and places the
// mini-game; hiding it removes the mini-game and resumes the main game.
//
// GameControllerInstance and ConnectGameController are the shared assets through which buttons and
// popups reach these operations without a reference to the scene's controller.

#include <vector>

#include "connect/controller/i_mini_game.h"
#include "platform/engine/asset.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/animator.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/label.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace ly {

class GameControllerInstance;
class LevelGeneratorInstance;
class TimeChallengeAreaInstance;

class GameController : public Component {
public:
    // Editor-set. The time challenge is optional: a scene without one pauses the board alone.
    TimeChallengeAreaInstance* timeChallengeAreaInstance = nullptr;
    LevelGeneratorInstance* levelGeneratorInstance = nullptr;
    IMiniGameView* miniGameView = nullptr;
    GameControllerInstance* gameControllerInstance = nullptr;
    std::vector<GameObject*> buttonsHelp;

    Event<IMiniGame*> OnShowMiniGame;
    Event<> OnHideMiniGame;

    IMiniGame* CurrentMiniGame() const { return miniGameView ? miniGameView->CurrentMiniGame() : nullptr; }

    void ShowMiniGame(const Template& miniGame);
    void HideCurrentMiniGame();
    void PauseMainGame();
    void ResumeMainGame();

protected:
    void Awake() override;
};

class GameControllerInstance : public Asset {
public:
    GameController* Instance() const { return _instance.Get(); }
    void SetInstance(GameController* controller) { _instance = controller; }

    // Entry points for buttons; nothing happens without a registered controller.
    void ShowMiniGame(const Template* miniGame);
    void HideCurrentMiniGame();
    void PauseMainGame();
    void ResumeMainGame();

private:
    Handle<GameController> _instance;
};

// Pauses and resumes the board and the time challenge, leaving the help buttons alone.
class ConnectGameController : public Asset {
public:
    TimeChallengeAreaInstance* timeChallengeAreaInstance = nullptr;
    LevelGeneratorInstance* levelGeneratorInstance = nullptr;

    void PauseGame();
    void ResumeGame();
};

}  // namespace ly
