#pragma once
// Modifiers of an interface subtree. CanvasGroup multiplies the alpha of everything below it and
// can make the subtree non-interactable or transparent to pointers (a popup fading out). RectMask
// clips drawing and pointer hits below it to its rectangle (a scroll view's viewport).

#include "platform/engine/component.h"

namespace ly {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void SetAlpha(float value) { alpha = value; }
};

class RectMask : public Component {};

}  // namespace ly
