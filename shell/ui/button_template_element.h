#pragma once
// A shared piece of button behaviour (a zoom, a sound) that any number of buttons carry through
// their ButtonTemplateHelper, so one asset changes how every button of the game feels.

#include "platform/engine/asset.h"

namespace ly {

class ButtonTemplateHelper;

class ButtonTemplateElement : public Asset {
public:
    virtual void OnPointerDown(ButtonTemplateHelper& helper) { (void)helper; }
    virtual void OnPointerUp(ButtonTemplateHelper& helper) { (void)helper; }
    virtual void OnPointerClick(ButtonTemplateHelper& helper) { (void)helper; }

protected:
    ButtonTemplateElement() = default;
};

}  // namespace ly
