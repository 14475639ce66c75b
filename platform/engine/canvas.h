#pragma once
// Canvas: the root of an interface drawn in screen space over the world. Its canvas units are
// scaled from a reference resolution to the screen, blending the width and height ratios (in log
// space) by matchWidthOrHeight (0: match width, 1: match height), or, to expand, by the smaller
// ratio, so the whole reference rectangle fits on any screen. Canvases draw by sorting order,
// then in the order they were enabled. While one is active, the interface router receives the
// pointers. A canvas below another canvas is part of its parent.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace ly {

enum class CanvasScaleMode { MatchWidthOrHeight, Expand };

class Canvas : public Component {
public:
    Vector2 referenceResolution{720, 1280};
    CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 Size() const;
    bool IsRootCanvas() const;

    // Active root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ly
