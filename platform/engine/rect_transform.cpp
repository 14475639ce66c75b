/*
 * Works out where interface objects sit by climbing their parents. UiSpaceOf recurses up to a root
 * canvas or a parentless object, then composes each level's rectangle and map on the way back.
 * RectTransform's sizes, screen rectangles and hit tests all rest on that climb, and nothing is
 * cached, so a change to an ancestor shows in the next call.
 */
#include "platform/engine/rect_transform.h"

#include <cmath>
#include <numbers>

#include "platform/engine/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"

namespace ly {

// The right operand acts first: Translate({5, 0}) * Scale({2, 2}) sends (1, 0) to (7, 0), while
// the reverse order gives (12, 0).
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

namespace {
// Shared by Invertible and Inverse so that they agree on which maps have an inverse.
constexpr float kSingular = 1e-12f;
}

bool Affine2::Invertible() const { return std::fabs(a * d - b * c) >= kSingular; }

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < kSingular) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new offset is the inverted linear part applied to (tx, ty), negated, so the two maps
    // cancel out.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::Rotate(float degrees) {
    if (degrees == 0) return {};
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Vector2 Affine2::ScaleFactors() const { return {std::hypot(a, b), std::hypot(c, d)}; }

float Affine2::RotationDegrees() const { return std::atan2(b, a) * 180.f / std::numbers::pi_v<float>; }

// Under rotation any corner can be the extreme one, so all four are mapped.
Rect UiSpace::ScreenBounds() const {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vector2 corner :
         {Vector2{rect.x, rect.y}, Vector2{rect.x + rect.width, rect.y},
          Vector2{rect.x, rect.y + rect.height}, Vector2{rect.x + rect.width, rect.y + rect.height}}) {
        Vector2 s = toScreen.Apply(corner);
        minX = std::min(minX, s.x), minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x), maxY = std::max(maxY, s.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

namespace {

Vector2 SizeIn(const RectTransform& r, const Rect& parent) {
    // With anchors at 0 and 1 in a parent 400 wide, a sizeDelta of -20 gives 380; with anchors
    // together, sizeDelta is the size itself.
    return {(r.anchorMax.x - r.anchorMin.x) * parent.width + r.sizeDelta.x,
            (r.anchorMax.y - r.anchorMin.y) * parent.height + r.sizeDelta.y};
}

Vector2 PivotPositionIn(const RectTransform& r, const Rect& parent) {
    // The anchor reference point: the pivot's share of the anchors' span.
    Vector2 anchor{Mathf::LerpUnclamped(r.anchorMin.x, r.anchorMax.x, r.pivot.x),
                   Mathf::LerpUnclamped(r.anchorMin.y, r.anchorMax.y, r.pivot.y)};
    return Vector2{parent.x + anchor.x * parent.width, parent.y + anchor.y * parent.height} +
           r.anchoredPosition;
}

Rect ParentRect(const GameObject& object) {
    return object.Parent() ? UiSpaceOf(*object.Parent()).rect
                           : Rect{0, 0, float(Screen::Width()), float(Screen::Height())};
}

}  // namespace

UiSpace UiSpaceOf(const GameObject& object) {
    // A root canvas ends the climb and its own transform is not applied: its origin is the screen
    // centre, and ScaleFactor turns its units into pixels.
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        Vector2 size = canvas->Size();
        float s = canvas->ScaleFactor();
        Vector2 center{Screen::Width() / 2.f, Screen::Height() / 2.f};
        return {{-size.x / 2, -size.y / 2, size.x, size.y},
                Affine2::Translate(center) * Affine2::Scale({s, s})};
    }
    UiSpace parent = object.Parent() ? UiSpaceOf(*object.Parent())
                                     : UiSpace{{0, 0, float(Screen::Width()), float(Screen::Height())}, {}};
    const Transform& t = object.GetTransform();
    // Scale acts before rotation, and both act before the translation to the pivot, which is the
    // origin of the object's own space.
    Affine2 local = Affine2::Rotate(t.LocalRotation()) * Affine2::Scale(t.LocalScale().XY());
    if (auto* r = object.GetComponent<RectTransform>()) {
        Vector2 size = SizeIn(*r, parent.rect);
        Vector2 at = PivotPositionIn(*r, parent.rect);
        return {{-r->pivot.x * size.x, -r->pivot.y * size.y, size.x, size.y},
                parent.toScreen * Affine2::Translate(at) * local};
    }
    Vector2 p = t.LocalPosition().XY();
    // Subtracting p cancels the translation below, so an unscaled, unrotated object at (10, 0)
    // still covers its parent's rectangle.
    Rect rect{parent.rect.x - p.x, parent.rect.y - p.y, parent.rect.width, parent.rect.height};
    return {rect, parent.toScreen * Affine2::Translate(p) * local};
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-2 * inset, -2 * inset};
    // Keeps the margins even for any pivot: with an inset of 10, pivot 0 needs +10, 0.5 needs 0
    // and 1 needs -10. A later pivot change shifts the rectangle unless the inset is 0.
    anchoredPosition = {inset * (1 - 2 * pivot.x), inset * (1 - 2 * pivot.y)};
}

// Solves SizeIn for sizeDelta against the parent's present size. With anchors apart, a later
// resize of the parent changes this size too.
void RectTransform::SetSize(Vector2 size) {
    Rect parent = ParentRect(Owner());
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parent.width,
                 size.y - (anchorMax.y - anchorMin.y) * parent.height};
}

Vector2 RectTransform::Size() const { return SizeIn(*this, ParentRect(Owner())); }

Rect RectTransform::LocalRect() const {
    Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const { return UiSpaceOf(Owner()).ScreenBounds(); }

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    return UiSpaceOf(Owner()).ContainsScreenPoint(screen);
}

}  // namespace ly
