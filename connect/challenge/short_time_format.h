#pragma once
// ShortTimeFormat: a number of seconds as a short text, "2 min 17 sec", "2 min" or " 45 sec" (the
// second part keeps its leading space), passed to the label it drives.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace ly {

class ShortTimeFormat : public Component {
public:
    // Editor-set: the parts, {0} being the number.
    std::string minuteFormat = "{0} min";
    std::string secondFormat = " {0} sec";
    Hook<const std::string&> setTextAction;

    void Setup(int seconds);
    std::string Format(int seconds) const;
};

}  // namespace ly
