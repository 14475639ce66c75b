/*
 * Converts points between world, viewport and screen space for an unrotated orthographic view, and
 * tracks the enabled cameras. World and screen conversions are chained through viewport space, so
 * the view size is applied in one pair of methods and the pixel rectangle in another. OnEnable and
 * OnDisable maintain the shared list that Main and AllByDepth read.
 */
#include "platform/engine/camera.h"

#include <algorithm>

#include "platform/engine/screen.h"

namespace ly {
namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

float Camera::Aspect() const {
    if (_aspect > 0) return _aspect;
    float w = rect.width * static_cast<float>(Screen::Width());
    float h = rect.height * static_cast<float>(Screen::Height());
    // A viewport without height counts as square, which avoids a division by zero.
    return h > 0 ? w / h : 1.f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 eye = GetTransform().Position();
    float height = 2 * orthographicSize, width = height * Aspect();
    // With size 8 and the eye at y -2, world y 6 gives (6 + 2) / 16 + 0.5 = 1, the top edge. z
    // becomes the distance in front of the eye.
    return {(world.x - eye.x) / width + 0.5f, (world.y - eye.y) / height + 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 eye = GetTransform().Position();
    float height = 2 * orthographicSize, width = height * Aspect();
    return {eye.x + (viewport.x - 0.5f) * width, eye.y + (viewport.y - 0.5f) * height, eye.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
    return {(rect.x + v.x * rect.width) * sw, (rect.y + v.y * rect.height) * sh, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
    float vw = rect.width * sw, vh = rect.height * sh;
    // An empty viewport maps to 0 instead of dividing by zero.
    return {vw > 0 ? (s.x - rect.x * sw) / vw : 0, vh > 0 ? (s.y - rect.y * sh) / vh : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    return Ray{ViewportToWorldPoint({viewport.x, viewport.y, 0}), {0, 0, 1}};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

Camera* Camera::Main() {
    auto& all = EnabledCameras();
    for (auto* c : all)
        if (c->isMain) return c;
    return all.empty() ? nullptr : all.front();
}

std::vector<Camera*> Camera::AllByDepth() {
    // Sorting a copy keeps the shared list in enabling order, which the fallback in Main depends
    // on.
    auto sorted = EnabledCameras();
    std::stable_sort(sorted.begin(), sorted.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return sorted;
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() {
    auto& all = EnabledCameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace ly
