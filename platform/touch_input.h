#pragma once
// The touch facade: fingers going down, held (updated every frame) and up, each with its current
// and start screen position, whether it is over an interface element, and a ray through a camera.
// The mouse is finger 0 on the desktop. With multi-touch off only the first finger is reported.
//
// Hosts queue raw pointer events; the engine loop dispatches them once per frame: first to the
// interface (which claims what is over one of its elements), then to the finger events.

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/math.h"

namespace ly {

class Camera;

struct Finger {
    int index = 0;
    Vector2 screenPosition;
    Vector2 startScreenPosition;
    Vector2 lastScreenPosition;
    bool startedOverGui = false;
    bool isOverGui = false;
    double age = 0;  // seconds since it went down
    bool up = false;

    Ray GetRay(const Camera& camera) const;
    Ray GetStartRay(const Camera& camera) const;
};

// What the interface layer offers the touch facade.
class IPointerSink {
public:
    virtual ~IPointerSink() = default;
    virtual bool IsOverElement(Vector2 screen) const = 0;
    virtual void PointerDown(int finger, Vector2 screen) = 0;
    virtual void PointerMove(int finger, Vector2 screen) = 0;
    virtual void PointerUp(int finger, Vector2 screen) = 0;
};

class TouchInput {
public:
    static Event<const Finger&>& OnFingerDown();
    static Event<const Finger&>& OnFingerUpdate();
    static Event<const Finger&>& OnFingerUp();

    // Is this screen point over an interface element?
    static bool IsPointerOverGui(Vector2 screen);
    static const std::vector<Finger>& Fingers();

    static void SetPointerSink(IPointerSink* sink);
    static IPointerSink* PointerSink();

    // Host side. `overGui` forces the over-interface answer (tests); otherwise the sink decides.
    static void QueueDown(int finger, Vector2 screen, std::optional<bool> overGui = std::nullopt);
    static void QueueMove(int finger, Vector2 screen);
    static void QueueUp(int finger, Vector2 screen);
    // Engine loop side: delivers queued events, then an update for every finger still down.
    static void Dispatch(float deltaSeconds);
    static void Reset();
};

}  // namespace ly
