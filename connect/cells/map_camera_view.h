#pragma once
// MapCameraView: the board's own orthographic camera, fitted to the screen once the board is set up.

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ly {

enum class TargetAspect : int { Width = 0, Height = 1 };

class MapCameraView : public Component {
public:
    // Width and height of the screen the board was laid out for.
    Vector2 defaultCameraAspect{9, 16};
    TargetAspect targetAspect = TargetAspect::Width;
    Camera* cam = nullptr;

    // With Width, screens narrower than the layout zoom out so the board keeps its full width.
    void Init();
};

}  // namespace ly
