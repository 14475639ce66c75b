#pragma once
// What interface components implement to receive pointers from the router. A press goes to the
// nearest component above the hit element that takes presses, a drag to the nearest that takes
// drags; once a drag starts the press is released without a click.

#include "platform/engine/math.h"

namespace ly {

struct PointerEventData {
    int finger = 0;
    Vector2 position;       // screen pixels
    Vector2 pressPosition;  // where the finger went down
    Vector2 delta;          // since the last event, screen pixels
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }
    virtual void HandlePointerDown(const PointerEventData&) {}
    virtual void HandlePointerUp(const PointerEventData&) {}
    virtual void HandlePointerClick(const PointerEventData&) {}
    virtual void HandleBeginDrag(const PointerEventData&) {}
    virtual void HandleDrag(const PointerEventData&) {}
    virtual void HandleEndDrag(const PointerEventData&) {}
};

}  // namespace ly
