#pragma once
// Image: an interface picture filling its rectangle, or a plain colour rectangle when it has no
// sprite. Sliced images keep the sprite's border unscaled (nine-slice); filled images show only
// `fillAmount` of themselves (a progress bar or a radial timer).

#include "platform/engine/graphic.h"
#include "platform/engine/sprite.h"

namespace ly {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 fills from the left; vertical: 0 fills from the bottom; radial: 0 starts at
    // the top and runs clockwise.
    int fillOrigin = 0;
    bool preserveAspect = false;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // The part of the unit rectangle (0..1 each way) that a horizontal or vertical fill shows.
    Rect FilledFraction() const;

private:
    float _fillAmount = 1;
};

}  // namespace ly
