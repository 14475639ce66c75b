#pragma once
// One pooled toast: shows its message for `showTime` seconds (a long message for as long as it takes
// to read at `secondsPerCharacter`), then goes back to the pool.

#include <string>

#include "foundation/pool/obj_pooler.h"
#include "platform/engine/label.h"

namespace ly {

class ToastMessageView : public ObjPooler {
public:
    // Editor-set.
    Label* textView = nullptr;
    float showTime = 2;
    float secondsPerCharacter = 0;

    void Setup(const std::string& message);

private:
    Routine IeAutoHide(float seconds);
};

}  // namespace ly
