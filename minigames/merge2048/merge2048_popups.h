#pragma once
// The 2048 game's own popups: the menu shown at start (Continue only while a saved board exists,
// Try Again keeps the new board) and the game-over popup (home or another game).

#include "foundation/popup/popup.h"
#include "minigames/merge2048/merge2048_data_store.h"
#include "platform/engine.h"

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
