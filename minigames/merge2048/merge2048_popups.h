#pragma once
// The 2048 game's own popups: the menu shown at start (Continue only while a saved board exists,
// Try Again keeps the new board) and the game-over popup (home or another game).

#include "foundation/popup/popup.h"
#include "minigames/merge2048/merge2048_data_store.h"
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

class Merge2048MiniGame;

namespace Merge2048::Popups {

class PopupMenu : public Popup {
public:
    Merge2048DataStore* dataStore = nullptr;
    GameObject* buttonContinue = nullptr;
    Merge2048MiniGame* miniGame = nullptr;

    void OnOpen() override;
    void ButtonTryAgain() { Close(); }
    void ButtonContinue();
};

class PopupGameOver : public Popup {
public:
    Hook<> actionGoHome;
    Hook<> actionTryAgain;

    void GoHome() { actionGoHome.Invoke(); }
    void TryAgain() {
        Close();
        actionTryAgain.Invoke();
    }
};

}  // namespace Merge2048::Popups
}  // namespace ly
