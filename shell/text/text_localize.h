#pragma once
// Components that show a localised text: TextLocalize writes it into a label, TextLocalizeDynamic
// hands it to a hook (for texts that are filled in before they are shown). Both refresh each time
// they become active, so a language change shows at the next opening.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/event.h"
#include "platform/engine/label.h"
#include "shell/text/text_localize_data.h"

namespace ly {

class TextLocalize : public Component {
public:
    // Editor-set.
    Label* textView = nullptr;
    TextLocalizeData* data = nullptr;

    void ApplyText();
    // Editor check: a second label on the object is a wiring mistake.
    void TestWrong() const;

protected:
    void OnEnable() override { ApplyText(); }
};

class TextLocalizeDynamic : public Component {
public:
    // Editor-set.
    Hook<std::string> action;
    TextLocalizeData* data = nullptr;

    void ApplyText();

protected:
    void OnEnable() override { ApplyText(); }
};

}  // namespace ly
