#pragma once
// The avatar chooser: every avatar of the set in order, each marked as worn, free to wear or locked.
// Tapping a free one wears it; a locked one is unlocked by a rewarded advert watched to the end and
// worn at once. The choice goes into the public profile, whose sync posts it.

#include "ads_analytics/i_ads_manager.h"
#include "foundation/pool/obj_pooler.h"
#include "foundation/pool/pooler.h"
#include "foundation/popup/popup.h"
#include "online/avatars/avatar_store.h"
#include "online/client/leaderboard_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/sprite.h"

namespace ly {

class AvatarItemView : public ObjPooler {
public:
    // Editor-set.
    Hook<Sprite*> actionSetTexture;
    LeaderboardManager* leaderboardManager = nullptr;
    IAdsManager* adsManager = nullptr;
    AvatarStore* avatarStore = nullptr;
    GameObject* groupCurrent = nullptr;
    GameObject* groupLocked = nullptr;
    GameObject* groupUnlocked = nullptr;
    Hook<> onFailedToShowReward;

    void Setup(AvatarObject* avatar);
    void TriggerClick();
    AvatarObject* Avatar() const { return _avatar; }

private:
    void Select();
    AvatarObject* _avatar = nullptr;
};

class ListAvatarView : public Component {
public:
    AvatarStore* avatarStore = nullptr;
    const Template* itemView = nullptr;
    GameObject* content = nullptr;  // the items' parent; this object when unset

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Pooler _pool;
    Subscription _changedSubscription;
};

class PopupChangeAvatar : public Popup {};

}  // namespace ly
