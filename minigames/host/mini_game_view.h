#pragma once
// MiniGameView: holds the one open mini-game. Show() closes the open one, then places a copy of the
// template under the view with unit scale, no rotation and zero local position; placing the copy
// makes it active, so the mini-game starts itself.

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
