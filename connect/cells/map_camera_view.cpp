#include "connect/cells/map_camera_view.h"

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"

namespace ly {

void MapCameraView::Init() {
    if (!cam) return;
    const float screenAspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float layoutAspect = defaultCameraAspect.x / defaultCameraAspect.y;
    // A wider screen keeps the layout's height: zooming in there would push the board over the
    // buttons at the sides.
    if (targetAspect == TargetAspect::Width && screenAspect < layoutAspect)
        cam->orthographicSize /= screenAspect / layoutAspect;
    const float height = 2 * cam->orthographicSize;
    Transform& transform = Owner().GetTransform();
    const Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({boardCentre.x - (boardPlace.x - 0.5f) * height * screenAspect,
                                boardCentre.y - (boardPlace.y - 0.5f) * height, position.z});
}

}  // namespace ly
