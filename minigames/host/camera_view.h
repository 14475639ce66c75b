#pragma once
// The camera of a mini-game: frames a square board `size` units wide, plus `padding`, on the
// narrower side of the screen. CameraDynamic picks its padding by the screen's aspect, between two
// configured points.

#include "platform/engine.h"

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
