/*
 * Turns finger events into press, click and drag calls on interface components. CollectUiItems
 * flattens the canvases into a list in walk order, and Raycast reads that list backwards to find
 * the topmost graphic under a point. PointerDown picks one taker for the press and one for drags
 * and stores them per finger; PointerMove and PointerUp then work from that stored state, and do
 * nothing for a finger whose down hit no graphic. Takers are kept as handles and looked up again
 * before each call, since a handler may destroy components.
 */
#include "platform/engine/ui_router.h"

#include <algorithm>

#include "platform/engine/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/engine/particle_burst.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/ui_groups.h"

namespace ly {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap give a size of 0 rather than a negative one: spans 0 to 10
    // and 20 to 30 give a width of 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void Walk(const GameObject& object, UiItem inherited, std::vector<UiItem>& out) {
    // An inactive object hides its whole subtree, because the walk does not go on to its children.
    if (!object.ActiveSelf()) return;
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        // inherited is this call's own copy, so alpha, blocking and clip reach the children but
        // not the siblings. Groups multiply: 0.5 inside 0.5 gives 0.25.
        inherited.alpha *= group->alpha;
        inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
    }
    if (object.GetComponent<RectMask>() || object.GetComponent<ScrollView>()) {
        Rect bounds = UiSpaceOf(object).ScreenBounds();
        inherited.clip = inherited.clip ? Intersect(*inherited.clip, bounds) : bounds;
    }
    for (auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (dynamic_cast<Graphic*>(c.get()) || dynamic_cast<ParticleBurst*>(c.get())) {
            UiItem item = inherited;
            item.component = c.get();
            out.push_back(item);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Walk(*object.GetChild(i), inherited, out);
}

// The nearest component at or above `from` that takes presses (or drags), up to the canvas.
Component* FindTaker(const Graphic* from, bool press) {
    if (!from) return nullptr;
    for (const GameObject* o = &from->Owner(); o; o = o->Parent()) {
        for (auto& c : o->Components()) {
            auto* handler = dynamic_cast<IPointerHandler*>(c.get());
            if (handler && c->IsActiveAndEnabled() && (press ? handler->TakesPress() : handler->TakesDrag()))
                return c.get();
        }
        // Checked after the components, so a handler on the root canvas object itself can still
        // take the press or drag.
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) break;
    }
    return nullptr;
}

// Casting a null pointer gives null, so callers need a single test for both an empty handle and a
// component that is no handler.
IPointerHandler* AsHandler(const Handle<Component>& c) { return dynamic_cast<IPointerHandler*>(c.Get()); }

}  // namespace

std::vector<UiItem> CollectUiItems() {
    std::vector<UiItem> items;
    for (auto* canvas : Canvas::RootCanvases()) Walk(canvas->Owner(), UiItem{}, items);
    return items;
}

UiRouter& UiRouter::Instance() {
    static UiRouter router;
    return router;
}

// 10 pixels on a screen 1280 high, 5 at 640, and never below 1.
float UiRouter::DragThreshold() { return std::max(1.f, 10.f * Screen::Height() / 1280.f); }

Graphic* UiRouter::Raycast(Vector2 screen) const {
    auto items = CollectUiItems();
    // Later items lie on top, so the search runs from the end and the first match wins.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* graphic = dynamic_cast<Graphic*>(it->component);
        if (!graphic || !graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (it->clip && !it->clip->Contains(screen)) continue;
        if (UiSpaceOf(graphic->Owner()).ContainsScreenPoint(screen)) return graphic;
    }
    return nullptr;
}

void UiRouter::PointerDown(int finger, Vector2 screen) {
    // Drops any state left from an earlier press, so a down that hits nothing leaves the finger
    // untracked.
    _fingers.erase(finger);
    Graphic* hit = Raycast(screen);
    if (!hit) return;
    FingerState& state = _fingers[finger];
    // The two searches are separate, so a button inside a scroll view can take the press while the
    // scroll view takes the drag.
    state.press = FindTaker(hit, true);
    state.drag = FindTaker(hit, false);
    state.pressPosition = state.lastPosition = screen;
    if (auto* handler = AsHandler(state.press)) handler->HandlePointerDown({finger, screen, screen, {}});
}

void UiRouter::PointerMove(int finger, Vector2 screen) {
    auto it = _fingers.find(finger);
    if (it == _fingers.end()) return;
    FingerState& state = it->second;
    PointerEventData e{finger, screen, state.pressPosition, screen - state.lastPosition};
    state.lastPosition = screen;
    // With a threshold of 10, a press at y 100 that moves to 106 sends nothing. The next move, to
    // 112, starts the drag, and HandleDrag gets a delta of 12 rather than 6, so the content
    // catches up with the finger.
    if (!state.dragging && state.drag && Vector2::Distance(screen, state.pressPosition) >= DragThreshold()) {
        state.dragging = true;
        // A drag releases the press: no click will follow.
        if (auto* press = AsHandler(state.press)) press->HandlePointerUp(e);
        // With the handle emptied, PointerUp sends this control neither a second up nor a click.
        state.press.Reset();
        if (auto* drag = AsHandler(state.drag)) drag->HandleBeginDrag(e);
        // The whole way from the press point counts as dragged.
        e.delta = screen - state.pressPosition;
    }
    if (state.dragging)
        if (auto* drag = AsHandler(state.drag)) drag->HandleDrag(e);
}

void UiRouter::PointerUp(int finger, Vector2 screen) {
    auto it = _fingers.find(finger);
    if (it == _fingers.end()) return;
    // The state is copied and the entry erased before any handler runs, so a handler that calls
    // back into the router cannot invalidate what is used below.
    FingerState state = it->second;
    _fingers.erase(it);
    PointerEventData e{finger, screen, state.pressPosition, screen - state.lastPosition};
    if (auto* press = AsHandler(state.press)) {
        // This call may destroy the control, which is why the handle is tested again before the
        // click.
        press->HandlePointerUp(e);
        // A click needs the up over the very control that took the down.
        if (state.press && FindTaker(Raycast(screen), true) == state.press.Get())
            if (auto* again = AsHandler(state.press)) again->HandlePointerClick(e);
    }
    if (state.dragging)
        if (auto* drag = AsHandler(state.drag)) drag->HandleEndDrag(e);
}

}  // namespace ly
