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
    // The board's centre (in the camera's parent space) and where on the screen it shows, as
    // fractions of the width and height from the bottom left: off the middle, the board keeps clear
    // of the buttons around it.
    Vector2 boardCentre{0, 0};
    Vector2 boardPlace{0.5f, 0.5f};

    // With Width, screens narrower than the layout zoom out so the board keeps its full width;
    // wider ones keep the layout's height. Then the camera moves so that the board's centre shows
    // at boardPlace.
    void Init();
};

}  // namespace ly
