#pragma once
// RectTransform: interface layout. A rectangle placed in its parent's rectangle by anchors (0..1 of
// the parent), a pivot (0..1 of itself), the pivot's offset from the anchor point and a size delta
// (the size beyond the anchors' span). The object's transform scale and rotation apply about the
// pivot and carry down to its children, so a popup's zoom moves and scales what it holds.
// Units are canvas units; UiSpaceOf maps them to screen pixels (bottom-left origin, y up).

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ly {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const;  // this after o
    // A map that squashes the plane (a zero scale) has no inverse: Inverse then gives the zero map.
    bool Invertible() const;
    Affine2 Inverse() const;
    static Affine2 Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float degrees);
    // How much a unit length grows along x and y (for sizes of text and lines).
    Vector2 ScaleFactors() const;
    // Counter-clockwise rotation of the x axis, in degrees.
    float RotationDegrees() const;
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Fixed size at a point of the parent: anchors together at `anchor`.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);
    // Fills the parent, inset by `inset` on every side.
    void Stretch(float inset = 0);
    // Sets the size, whatever the anchors span.
    void SetSize(Vector2 size);

    // Size in canvas units, given the parent's rectangle.
    Vector2 Size() const;
    // This rectangle in its own space: the pivot is the origin.
    Rect LocalRect() const;
    // Screen rectangle (the bounding box when rotated).
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 screen) const;
};

// Where an object under a canvas sits: its rectangle in its own space and the map from that space
// to the screen. Objects with no RectTransform cover their parent's rectangle, offset by their
// transform. Outside any canvas, the screen is the parent.
struct UiSpace {
    Rect rect;
    Affine2 toScreen;
    // Nothing lies inside a rectangle squashed to a line or a point.
    bool ContainsScreenPoint(Vector2 screen) const {
        return toScreen.Invertible() && rect.Contains(toScreen.Inverse().Apply(screen));
    }
    // Bounding box on the screen.
    Rect ScreenBounds() const;
};
UiSpace UiSpaceOf(const GameObject& object);

}  // namespace ly
