#include "connect/cells/map_camera_view.h"

#include "platform/engine/screen.h"

namespace ly {

void MapCameraView::Init() {
    if (!cam || targetAspect != TargetAspect::Width) return;
    float screenAspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    float layoutAspect = defaultCameraAspect.x / defaultCameraAspect.y;
    cam->orthographicSize /= screenAspect / layoutAspect;
}

}  // namespace ly
