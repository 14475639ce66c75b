/*
 * Clamps the fill amount and turns it into the visible part of the unit rectangle.
 */
#include "platform/engine/image.h"

namespace ly {

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

Rect Image::FilledFraction() const {
    if (type != ImageType::Filled || fillMethod == FillMethod::Radial360) return {0, 0, 1, 1};
    float f = _fillAmount;
    // Filling from the far side shifts the start: an amount of 0.25 gives x 0.75 and width 0.25.
    if (fillMethod == FillMethod::Horizontal)
        return fillOrigin == 0 ? Rect{0, 0, f, 1} : Rect{1 - f, 0, f, 1};
    return fillOrigin == 0 ? Rect{0, 0, 1, f} : Rect{0, 1 - f, 1, f};
}

}  // namespace ly
