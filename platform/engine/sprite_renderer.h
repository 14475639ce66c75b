#pragma once
// SpriteRenderer: draws a sprite in the world at its object's transform, tinted by a colour with
// alpha. Lower sorting orders draw first; equal orders draw in hierarchy order. Shader values are
// read from the renderer's own overrides first, then from its shared material.

#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace ly {

class SpriteRenderer : public Component {
public:
    Sprite* sprite = nullptr;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // Draw size in local units instead of the sprite's own size.
    std::optional<Vector2> size;
    // Only this part of the picture, x, y, width, height in 0..1 with y = 0 at the picture's top.
    std::optional<Rect> uvRect;
    Material* sharedMaterial = nullptr;

    void SetFloat(const std::string& name, float value) { _overrides.SetFloat(name, value); }
    // The renderer's value, else the material's, else `fallback`.
    float GetFloat(const std::string& name, float fallback = 0) const;
    bool HasFloat(const std::string& name) const;
    void ClearOverride(const std::string& name) { _overrides.Remove(name); }

    // Size in local units (before the transform's scale), and the world-space bounds.
    Vector2 LocalSize() const;
    Rect WorldBounds() const;
    // Is a world point inside the drawn picture's rectangle (rotation respected)?
    bool ContainsWorldPoint(Vector2 world) const;

private:
    ShaderValues _overrides;
};

}  // namespace ly
