#pragma once
// What the two gift popups share: a picture for gold and one for hearts, the picture and count
// they show, and the hook raised when a gift opens.

#include <functional>

#include "foundation/popup/popup.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"

namespace ly {

class GiftPopupView : public Popup {
public:
    // Shows the gift last set; the picture only when there is one (an empty image is a plain square).
    void Open() override;

    // Editor-set.
    Sprite* avatarGold = nullptr;
    Sprite* avatarHeart = nullptr;
    Image* avatarView = nullptr;
    Label* countView = nullptr;
    Hook<> onOpen;

protected:
    // Opens the popup showing `avatar` and `count`; the count label shows only when count > 0.
    void OpenShowing(Sprite* avatar, int count);
};

}  // namespace ly
