#pragma once
// Where the gold counter is on screen, for the mini-games' flying gold. The anchor sits on the
// counter's icon and writes its viewport point into the shared asset when it becomes active and
// whenever its rectangle or the screen changes size.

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

class GoldIconViewPortAnchorInstance : public Asset {
public:
    Vector2 Viewport() const { return _viewport; }
    void SetViewport(Vector2 viewport) { _viewport = viewport; }

private:
    Vector2 _viewport{0.1f, 0.95f};
};

class GoldIconViewPortAnchor : public Component {
public:
    Camera* targetCamera = nullptr;
    RectTransform* rectTransform = nullptr;
    GoldIconViewPortAnchorInstance* instance = nullptr;

    Vector2 Viewport() const;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Write();
    Vector2 _lastRectSize;
    Vector2 _lastScreen;
};

}  // namespace ly
