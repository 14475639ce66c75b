#pragma once
// One pooled toast: shows its message for `showTime` seconds, then goes back to the pool.

#include <string>

#include "foundation/pool/obj_pooler.h"
#include "platform/engine/label.h"

namespace ly {

class ToastMessageView : public ObjPooler {
public:
    // Editor-set.
    Label* textView = nullptr;
    float showTime = 2;

    void Setup(const std::string& message);

private:
    Routine IeAutoHide();
};

}  // namespace ly
