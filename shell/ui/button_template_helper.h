#pragma once
// Hands a button's pointer down, up and click to its shared template elements, in order. Editor
// hooks can trigger the same without a pointer.

#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "shell/ui/button_template_element.h"

namespace ly {

class ButtonTemplateHelper : public Component {
public:
    // Editor-set.
    std::vector<ButtonTemplateElement*> elements;

    // True without a button on the object, else the button's flag.
    bool Interactable();
    void SetInteractable(bool value);

    void TriggerOnPointDown();
    void TriggerOnPointUp();
    void TriggerOnPointClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Button* Selectable();

    Button* _selectable = nullptr;
    bool _looked = false;
    Subscription _downSubscription;
    Subscription _upSubscription;
    Subscription _clickSubscription;
};

}  // namespace ly
