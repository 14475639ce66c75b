#pragma once
// MiniGameView: holds the one open mini-game. Show() closes the open one, then places a copy of the
// template under the view with unit scale, no rotation and zero local position; placing the copy
// makes it active, so the mini-game starts itself.

#include "connect/controller/i_mini_game.h"
#include "platform/engine.h"

namespace ly {

class MiniGameView : public Component, public IMiniGameView {
public:
    void Show(const Template& miniGame) override;
    void HideCurrentGame() override;
    IMiniGame* CurrentMiniGame() const override;

private:
    Handle<GameObject> _currentObject;
    IMiniGame* _currentMiniGame = nullptr;
};

}  // namespace ly
