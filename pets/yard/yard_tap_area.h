#pragma once
// The yard's pictures live in the world, drawn by the yard's own camera; a tap reaches them through
// this interface surface laid over the yard (so the board under it never sees the tap). It turns
// the screen point into a yard point and hands the tap to the top-most tap target whose picture
// contains it: drops first, then the egg, then pets, as they are drawn.

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/pointer_handler.h"
#include "platform/engine/sprite_renderer.h"

namespace ly {

// A yard picture that answers taps.
class IYardTapTarget {
public:
    virtual ~IYardTapTarget() = default;
    virtual SpriteRenderer* TapPicture() const = 0;
    virtual void OnTapped() = 0;
    // A finger went down on the picture (true) or came up again (false).
    virtual void OnPress(bool down) { (void)down; }
};

class YardTapArea : public Component, public IPointerHandler {
public:
    Camera* cam = nullptr;           // the yard's camera
    GameObject* yardRoot = nullptr;  // where eggs, pets and drops live

    bool TakesPress() const override { return true; }
    void HandlePointerDown(const PointerEventData& e) override;
    void HandlePointerUp(const PointerEventData& e) override;
    void HandlePointerClick(const PointerEventData& e) override;

    // The target a tap at this screen point reaches, or nullptr.
    IYardTapTarget* TargetAt(Vector2 screen) const;

private:
    bool TargetStillThere(IYardTapTarget* target) const;
    IYardTapTarget* _pressed = nullptr;
};

}  // namespace ly
