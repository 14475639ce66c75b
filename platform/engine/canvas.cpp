/*
 * Derives the canvas scale from the screen and the reference resolution, and keeps the enabled
 * canvases in a shared list. Enabling a canvas points touch input at the interface router;
 * disabling the last one disconnects it.
 */
#include "platform/engine/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/ui_router.h"
#include "platform/touch_input.h"

namespace ly {
namespace {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

float Canvas::ScaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    if (scaleMode == CanvasScaleMode::Expand)
        return std::min(Screen::Width() / referenceResolution.x, Screen::Height() / referenceResolution.y);
    // On a 1440 x 1280 screen with a 720 x 1280 reference the logs are 1 and 0; an even blend
    // gives 2^0.5, about 1.41.
    float w = std::log2(Screen::Width() / referenceResolution.x);
    float h = std::log2(Screen::Height() / referenceResolution.y);
    return std::exp2(Mathf::LerpUnclamped(w, h, Mathf::Clamp01(matchWidthOrHeight)));
}

Vector2 Canvas::Size() const {
    float s = ScaleFactor();
    return {Screen::Width() / s, Screen::Height() / s};
}

bool Canvas::IsRootCanvas() const {
    // The search starts at the parent because this canvas would otherwise find itself.
    GameObject* parent = Owner().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (auto* c : EnabledCanvases())
        if (c->IsRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    TouchInput::SetPointerSink(&UiRouter::Instance());
}

void Canvas::OnDisable() {
    auto& all = EnabledCanvases();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // A sink that something else has installed since is left in place.
    if (all.empty() && TouchInput::PointerSink() == &UiRouter::Instance()) {
        TouchInput::SetPointerSink(nullptr);
        UiRouter::Instance().Reset();
    }
}

}  // namespace ly
