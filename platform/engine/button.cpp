/*
 * The pointer handlers only record the press and raise events. LateUpdate repaints the target from
 * that press and the interactable check, so a changed flag or canvas group shows without any
 * notification.
 */
#include "platform/engine/button.h"

#include "platform/engine/game_object.h"
#include "platform/engine/ui_groups.h"

namespace ly {

bool Button::Interactable() const {
    if (!interactable) return false;
    // The walk starts at the button's own object and ends at the root; one blocking group on the
    // way is enough.
    for (const GameObject* o = &Owner(); o; o = o->Parent())
        if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
    return true;
}

Graphic* Button::Target() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

void Button::HandlePointerDown(const PointerEventData&) {
    _pressed = true;
    OnPointerDown.Raise();
}

void Button::HandlePointerUp(const PointerEventData&) {
    _pressed = false;
    OnPointerUp.Raise();
}

void Button::HandlePointerClick(const PointerEventData&) {
    if (!Interactable()) return;
    OnClicked.Raise();
    onClick.Raise();
}

void Button::OnDisable() {
    // LateUpdate does not run while disabled, so the last tint would stay on the graphic.
    _pressed = false;
    if (auto* target = Target()) target->SetTint(Color::White());
}

void Button::LateUpdate() {
    auto* target = Target();
    if (!target) return;
    if (!Interactable())
        target->SetTint(disabledTint);
    else
        target->SetTint(_pressed ? pressedTint : Color::White());
}

}  // namespace ly
