/*
 * Connects the button on the same object to the shared elements: while enabled, each pointer down,
 * up and click walks the list in order. The same triggers can be called directly, so the elements
 * also work on an object without a button.
 */
#include "shell/ui/button_template_helper.h"

namespace ly {

Button* ButtonTemplateHelper::Selectable() {
    // A separate flag, so that a missing button is remembered too; a button added after the first
    // lookup is not noticed.
    if (!_looked) {
        _selectable = Owner().GetComponent<Button>();
        _looked = true;
    }
    return _selectable;
}

bool ButtonTemplateHelper::Interactable() {
    Button* button = Selectable();
    return !button || button->Interactable();
}

void ButtonTemplateHelper::SetInteractable(bool value) {
    if (Button* button = Selectable()) button->SetInteractable(value);
}

// Copies of the list, so an element that changes the helper does not upset the walk.
void ButtonTemplateHelper::TriggerOnPointDown() {
    // The copy protects the list, not the elements: each pointer must be non-null and stay alive
    // during the walk.
    for (ButtonTemplateElement* element : std::vector(elements)) element->OnPointerDown(*this);
}

void ButtonTemplateHelper::TriggerOnPointUp() {
    for (ButtonTemplateElement* element : std::vector(elements)) element->OnPointerUp(*this);
}

void ButtonTemplateHelper::TriggerOnPointClick() {
    for (ButtonTemplateElement* element : std::vector(elements)) element->OnPointerClick(*this);
}

void ButtonTemplateHelper::OnEnable() {
    Button* button = Selectable();
    if (!button) return;
    _downSubscription = button->OnPointerDown.Listen([this] { TriggerOnPointDown(); });
    _upSubscription = button->OnPointerUp.Listen([this] { TriggerOnPointUp(); });
    _clickSubscription = button->OnClicked.Listen([this] { TriggerOnPointClick(); });
}

// Without the resets, a disabled helper would go on triggering its elements.
void ButtonTemplateHelper::OnDisable() {
    Button* button = Selectable();
    if (!button) return;
    _downSubscription.Reset();
    _upSubscription.Reset();
    _clickSubscription.Reset();
}

}  // namespace ly
