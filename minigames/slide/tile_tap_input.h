#pragma once
// The tap input of a sliding piece: a finger that goes down on the piece's square (and not on a
// control) runs the piece's click.

#include "minigames/slide/slide_tile_view.h"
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
#include "platform/touch_input.h"

namespace ly::Slide::BoardView {

class TileTapInput : public Component {
public:
    TileView* tile = nullptr;
    Camera* targetCamera = nullptr;  // none: the puzzle's own camera
    float halfSize = 0.5f;           // world units from the piece's centre

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFingerDown(const Finger& finger);
    Subscription _subscription;
};

}  // namespace ly::Slide::BoardView
