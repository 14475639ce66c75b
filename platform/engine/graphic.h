#pragma once
// Graphic: what the interface draws and hits, an image or a label. `color` is content's colour;
// the tint is a run-time multiplier that controls (a pressed button) set without losing it.
// Only raycast targets under an active canvas receive pointer events.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ly {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // Colour times tint, as drawn (before any canvas group's alpha).
    Color DrawColor() const;
    void SetAlpha(float alpha) { color.a = alpha; }

private:
    Color _tint = Color::White();
};

}  // namespace ly
