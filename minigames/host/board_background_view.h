#pragma once
// Board backdrops of the mini-games. BoardBgView::BoardBackgroundView is one picture scaled to the
// board; Merge2048::BoardBgView::BoardBackgroundView also lays one pooled square per cell, the cells
// standing at 0..n-1 with the backdrop's lower-left corner at (-0.5, -0.5).

#include "foundation/pool/pooler.h"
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

class BgCellView : public ObjPooler {
public:
    void Setup(Vector3 localPosition);
};

namespace BoardBgView {
class BoardBackgroundView : public Component {
public:
    void Setup(Vector2 botLeft, float boardSize);
};
}  // namespace BoardBgView

namespace Merge2048::BoardBgView {
class BoardBackgroundView : public Component {
public:
    // The square template, a child of the backdrop's parent that stays hidden.
    const Template* bgCellView = nullptr;
    GameObject* cellParent = nullptr;

    void Setup(Vector2 botLeft, float boardSize);

private:
    Pooler _pooler;
};
}  // namespace Merge2048::BoardBgView

}  // namespace ly
