#pragma once
// Orthographic camera looking along +z from its object's position. `orthographicSize` is half the
// visible height in world units; the viewport rectangle is in normalised screen coordinates.
// Screen points are pixels from the bottom-left; viewport points run 0..1 across the viewport.

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace ly {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Rect rect{0, 0, 1, 1};
    float depth = 0;
    bool isMain = false;
    Color backgroundColor = Color::Black();

    // Width over height of the viewport in pixels, unless set explicitly.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

    // The camera marked isMain, else the first enabled camera; nullptr when there is none.
    static Camera* Main();
    // Enabled cameras by depth, lowest first (the order they draw in).
    static std::vector<Camera*> AllByDepth();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _aspect = 0;
};

}  // namespace ly
