#pragma once
// Avatars in the score table: a row's picture by the id its profile names (the default avatar for
// an id that matches none) in a plain or a VIP frame, and the player's own current avatar.

#include <string>
#include <vector>

#include "online/avatars/avatar_store.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"

namespace ly {

class AvatarView : public Component {
public:
    // Editor-set.
    Hook<Sprite*> avatarView;
    AvatarStore* avatarStore = nullptr;
    std::vector<GameObject*> groupVip;
    std::vector<GameObject*> groupNormal;

    void SetupAvatar(const std::string& avatarId);
    void SetVip(bool isVip);
};

// The player's own avatar, following every change of it; every player is a VIP.
class PlayerAvatarView : public Component {
public:
    AvatarStore* avatarStore = nullptr;
    Hook<const std::string&> actionSetAvatar;
    Hook<bool> actionSetVip;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    Subscription _avatarSubscription;
};

}  // namespace ly
