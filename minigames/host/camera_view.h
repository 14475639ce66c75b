#pragma once
// The camera of a mini-game: frames a square board `size` units wide, plus `padding`, on the
// narrower side of the screen. CameraDynamic picks its padding by the screen's aspect, between two
// configured points.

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

namespace ly::MiniGameCamera {

class CameraView : public Component {
public:
    Camera* cameraView = nullptr;
    Vector2 offset;
    float padding = 0;

    Camera* GetCamera() const { return cameraView; }
    float Padding() const { return padding; }
    void SetPadding(float value) { padding = value; }

    virtual void Setup(Vector2 center, float size);
};

struct PaddingConfig {
    float cameraAspect = 0;
    float padding = 0;
};

class CameraDynamic : public CameraView {
public:
    PaddingConfig minPaddingConfig;
    PaddingConfig maxPaddingConfig;

    void Setup(Vector2 center, float size) override;
};

}  // namespace ly::MiniGameCamera
