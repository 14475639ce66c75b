#pragma once
// Button: the selectable control. Pointer down and up are raised whatever the interactable flag
// (listeners such as press zooms check Interactable() themselves); a click, a down and an up on
// this same button with no drag between, is raised only while it is interactable: first the
// OnClicked event, then the editor hook onClick. The target graphic is tinted while pressed and
// while not interactable.

#include "platform/engine/event.h"
#include "platform/engine/graphic.h"
#include "platform/engine/pointer_handler.h"

namespace ly {

class Button : public Component, public IPointerHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // nullptr: the graphic on the same object
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    Event<> OnPointerDown;
    Event<> OnPointerUp;
    Event<> OnClicked;
    Hook<> onClick;

    // The flag and every canvas group above allow it.
    bool Interactable() const;
    void SetInteractable(bool value) { interactable = value; }
    bool IsPressed() const { return _pressed; }

    bool TakesPress() const override { return true; }
    void HandlePointerDown(const PointerEventData& e) override;
    void HandlePointerUp(const PointerEventData& e) override;
    void HandlePointerClick(const PointerEventData& e) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    Graphic* Target() const;
    bool _pressed = false;
};

}  // namespace ly
