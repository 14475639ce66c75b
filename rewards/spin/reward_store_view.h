#pragma once
// One prize sector of the wheel: the mark where its sector starts (it turns with the wheel), what
// it shows, and the hook that pays it once.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace ly {

class RewardStoreView : public Component {
public:
    // Editor-set.
    GameObject* mockPointView = nullptr;
    Hook<> receiveReward;
    int count = 0;
    Sprite* avatar = nullptr;
    Label* countView = nullptr;
    Image* avatarView = nullptr;

    void ReceiveReward() { receiveReward.Invoke(); }

protected:
    void OnEnable() override {
        if (countView) countView->SetText("+" + std::to_string(count));
        if (avatarView) avatarView->sprite = avatar;
    }
};

}  // namespace ly
