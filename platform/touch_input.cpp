/*
 * Turns raw touches queued by the host into finger states and events. Dispatch takes the queue
 * once per call, ages the fingers already held, lets Deliver apply each touch in order, then
 * raises one update for each finger still down. Deliver tells the interface sink about a touch
 * before it raises a down or up event. The queue, fingers, sink and subscribers share one static
 * state that Reset empties.
 */
#include "platform/touch_input.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/engine/camera.h"

namespace ly {
namespace {

enum class RawKind { Down, Move, Up };

struct RawEvent {
    RawKind kind;
    int finger;
    Vector2 screen;
    std::optional<bool> overGui;
};

struct TouchState {
    std::vector<RawEvent> queue;
    // Holds only fingers that are down, in the order they were pressed.
    std::vector<Finger> fingers;
    IPointerSink* sink = nullptr;
    Event<const Finger&> down, update, up;
};

TouchState& State() {
    static TouchState state;
    return state;
}

Finger* FindFinger(int index) {
    for (auto& f : State().fingers)
        if (f.index == index) return &f;
    return nullptr;
}

// With multi-touch off, the first finger keeps the screen: while 0 is held, a press by 1 is
// refused.
bool Accepts(int finger) {
    if (Application::MultiTouchEnabled()) return true;
    auto& fingers = State().fingers;
    return fingers.empty() || fingers.front().index == finger;
}

void Deliver(const RawEvent& e) {
    auto& s = State();
    switch (e.kind) {
        case RawKind::Down: {
            // A refused finger gets no entry, so its later moves and its release are dropped as
            // well.
            if (FindFinger(e.finger) || !Accepts(e.finger)) return;
            Finger f;
            f.index = e.finger;
            f.screenPosition = f.startScreenPosition = f.lastScreenPosition = e.screen;
            f.startedOverGui = f.isOverGui = e.overGui ? *e.overGui : TouchInput::IsPointerOverGui(e.screen);
            s.fingers.push_back(f);
            if (s.sink) s.sink->PointerDown(e.finger, e.screen);
            Finger copy = f;  // subscribers may queue or reset input
            s.down.Raise(copy);
            break;
        }
        // Raises no event itself: several moves in one frame still lead to a single update from
        // Dispatch.
        case RawKind::Move: {
            Finger* f = FindFinger(e.finger);
            if (!f) return;
            f->screenPosition = e.screen;
            // Asks the sink afresh, so an answer forced at the press lasts only in startedOverGui.
            f->isOverGui = TouchInput::IsPointerOverGui(e.screen);
            if (s.sink) s.sink->PointerMove(e.finger, e.screen);
            break;
        }
        case RawKind::Up: {
            Finger* f = FindFinger(e.finger);
            if (!f) return;
            f->screenPosition = e.screen;
            f->up = true;
            // Copied because the erase below invalidates f. Erasing first means that the sink and
            // subscribers no longer find the finger in Fingers().
            Finger copy = *f;
            s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(),
                                           [&](const Finger& x) { return x.index == e.finger; }),
                            s.fingers.end());
            if (s.sink) s.sink->PointerUp(e.finger, e.screen);
            s.up.Raise(copy);
            break;
        }
    }
}

}  // namespace

Ray Finger::GetRay(const Camera& camera) const { return camera.ScreenPointToRay(screenPosition); }
Ray Finger::GetStartRay(const Camera& camera) const { return camera.ScreenPointToRay(startScreenPosition); }

Event<const Finger&>& TouchInput::OnFingerDown() { return State().down; }
Event<const Finger&>& TouchInput::OnFingerUpdate() { return State().update; }
Event<const Finger&>& TouchInput::OnFingerUp() { return State().up; }

bool TouchInput::IsPointerOverGui(Vector2 screen) {
    auto* sink = State().sink;
    // Without a sink no point counts as over the interface.
    return sink && sink->IsOverElement(screen);
}

const std::vector<Finger>& TouchInput::Fingers() { return State().fingers; }

// The sink is not owned, so it must stay alive until it is replaced or Reset clears it.
void TouchInput::SetPointerSink(IPointerSink* sink) { State().sink = sink; }
IPointerSink* TouchInput::PointerSink() { return State().sink; }

void TouchInput::QueueDown(int finger, Vector2 screen, std::optional<bool> overGui) {
    State().queue.push_back({RawKind::Down, finger, screen, overGui});
}
void TouchInput::QueueMove(int finger, Vector2 screen) {
    State().queue.push_back({RawKind::Move, finger, screen, std::nullopt});
}
void TouchInput::QueueUp(int finger, Vector2 screen) {
    State().queue.push_back({RawKind::Up, finger, screen, std::nullopt});
}

void TouchInput::Dispatch(float deltaSeconds) {
    auto& s = State();
    // Works on its own list, so touches queued by a subscriber wait for the next dispatch and
    // cannot disturb the loop.
    auto events = std::move(s.queue);
    s.queue.clear();
    for (auto& f : s.fingers) {
        // Done before the events so the two positions span the whole frame: a finger at x 10 that
        // moves to 14 and then 20 ends with last 10 and current 20. A finger pressed in this
        // dispatch keeps its initial age.
        f.lastScreenPosition = f.screenPosition;
        f.age += deltaSeconds;
    }
    for (auto& e : events) Deliver(e);
    // Iterates over a copy, as a subscriber may call Reset. A finger pressed and released within
    // one dispatch is already gone and gets no update.
    auto held = s.fingers;
    for (auto& f : held) s.update.Raise(f);
}

void TouchInput::Reset() {
    auto& s = State();
    s.queue.clear();
    s.fingers.clear();
    s.sink = nullptr;
    s.down.Clear();
    s.update.Clear();
    s.up.Clear();
}

}  // namespace ly
