/*
 * Resolves a renderer's shader values and works out the rectangle its picture covers. Bounds and
 * hit tests both start from one local rectangle placed around the pivot: WorldBounds carries its
 * corners out to the world, while ContainsWorldPoint brings the point back into local space.
 */
#include "platform/engine/sprite_renderer.h"

#include "platform/engine/game_object.h"

namespace ly {

float SpriteRenderer::GetFloat(const std::string& name, float fallback) const {
    if (auto own = _overrides.FindFloat(name)) return *own;
    // An override hides the material's value even when it is 0, since the test is whether a value
    // was found.
    if (sharedMaterial)
        if (auto shared = sharedMaterial->values.FindFloat(name)) return *shared;
    return fallback;
}

bool SpriteRenderer::HasFloat(const std::string& name) const {
    return _overrides.HasFloat(name) || (sharedMaterial && sharedMaterial->values.HasFloat(name));
}

Vector2 SpriteRenderer::LocalSize() const {
    if (size) return *size;
    return sprite ? sprite->WorldSize() : Vector2{1, 1};
}

namespace {
Rect LocalRectOf(const SpriteRenderer& r) {
    Vector2 s = r.LocalSize();
    Vector2 pivot = r.sprite ? r.sprite->pivot : Vector2{0.5f, 0.5f};
    // The transform's origin lies on the pivot: a 2 by 1 picture with a centred pivot starts at
    // -1, -0.5.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}
}  // namespace

Rect SpriteRenderer::WorldBounds() const {
    Rect local = LocalRectOf(*this);
    const Transform& t = GetTransform();
    // The limits start inverted so that the first corner replaces them all. The result is an
    // upright box, so a unit square turned by 45 degrees reports about 1.41 by 1.41.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vector2 corner :
         {Vector2{local.x, local.y}, Vector2{local.x + local.width, local.y},
          Vector2{local.x, local.y + local.height}, Vector2{local.x + local.width, local.y + local.height}}) {
        Vector3 w = t.TransformPoint(corner);
        minX = std::min(minX, w.x), minY = std::min(minY, w.y);
        maxX = std::max(maxX, w.x), maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool SpriteRenderer::ContainsWorldPoint(Vector2 world) const {
    // A picture scaled to nothing covers nothing, though the inverse maps every point to its pivot.
    Vector3 scale = GetTransform().LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vector3 local = GetTransform().InverseTransformPoint(world);
    // In local space the picture is upright again, so a plain range test is enough; points on the
    // edges count as inside.
    Rect r = LocalRectOf(*this);
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

}  // namespace ly
