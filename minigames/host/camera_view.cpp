/*
 * Centres the camera on the board and derives its zoom from the screen's aspect; the dynamic
 * variant sets the padding first, then runs the base Setup.
 */
#include "minigames/host/camera_view.h"
#include "platform/engine.h"

#include <algorithm>

namespace ly::MiniGameCamera {

void CameraView::Setup(Vector2 center, float size) {
    Transform& transform = cameraView->GetTransform();
    float z = transform.LocalPosition().z;
    transform.SetLocalPosition({center.x + offset.x, center.y + offset.y, z});
    float aspect = cameraView->Aspect();
    // The orthographic size is half the visible height: size 4, aspect 0.5 and padding 1 give (8 +
    // 1) * 0.5 = 4.5.
    cameraView->orthographicSize = ((aspect < 1 ? size / aspect : size) + padding) * 0.5f;
}

void CameraDynamic::Setup(Vector2 center, float size) {
    float span = maxPaddingConfig.cameraAspect - minPaddingConfig.cameraAspect;
    // Equal aspects would divide by zero, so they select the minimum padding.
    float t = span != 0 ? (cameraView->Aspect() - minPaddingConfig.cameraAspect) / span : 0;
    t = std::clamp(t, 0.f, 1.f);
    padding = minPaddingConfig.padding + (maxPaddingConfig.padding - minPaddingConfig.padding) * t;
    CameraView::Setup(center, size);
}

}  // namespace ly::MiniGameCamera
