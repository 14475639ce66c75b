#include "shell/ui/button_template_helper.h"

namespace ly {

Button* ButtonTemplateHelper::Selectable() {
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
    button->OnPointerDown.Resubscribe(_downToken, [this] { TriggerOnPointDown(); });
    button->OnPointerUp.Resubscribe(_upToken, [this] { TriggerOnPointUp(); });
    button->OnClicked.Resubscribe(_clickToken, [this] { TriggerOnPointClick(); });
}

void ButtonTemplateHelper::OnDisable() {
    Button* button = Selectable();
    if (!button) return;
    button->OnPointerDown.Unsubscribe(_downToken);
    button->OnPointerUp.Unsubscribe(_upToken);
    button->OnClicked.Unsubscribe(_clickToken);
}

}  // namespace ly
