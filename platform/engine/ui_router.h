#pragma once
// The interface router: walks the active canvases in drawing order and sends each finger to the
// topmost raycast target under it (later siblings above earlier ones, higher canvases above lower
// ones, clipped by masks, skipping groups that do not block raycasts). A press goes to the
// nearest press taker above the hit, a drag to the nearest drag taker; see IPointerHandler.

#include <map>
#include <optional>
#include <vector>

#include "platform/engine/graphic.h"
#include "platform/engine/object.h"
#include "platform/engine/pointer_handler.h"
#include "platform/touch_input.h"

namespace ly {

// One drawable or hit-testable component under a canvas, in drawing order.
struct UiItem {
    Component* component = nullptr;
    float alpha = 1;  // product of the canvas groups above
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // screen rectangle of the nearest masks, intersected
};

// Graphics and particle bursts of every active root canvas, in drawing order.
std::vector<UiItem> CollectUiItems();

class UiRouter : public IPointerSink {
public:
    static UiRouter& Instance();

    // Topmost raycast target under a screen point, or nullptr.
    Graphic* Raycast(Vector2 screen) const;
    // Screen pixels a finger may move before a press becomes a drag (scaled with the screen).
    static float DragThreshold();

    bool IsOverElement(Vector2 screen) const override { return Raycast(screen) != nullptr; }
    void PointerDown(int finger, Vector2 screen) override;
    void PointerMove(int finger, Vector2 screen) override;
    void PointerUp(int finger, Vector2 screen) override;
    void Reset() { _fingers.clear(); }

private:
    struct FingerState {
        Handle<Component> press;
        Handle<Component> drag;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool dragging = false;
    };
    std::map<int, FingerState> _fingers;
};

}  // namespace ly
