/*
 * Ids and flags become hook calls and active groups here; the player's view subscribes while
 * enabled and runs the same refresh for each change the store reports.
 */
#include "online/views/avatar_view.h"

namespace ly {

void AvatarView::SetupAvatar(const std::string& avatarId) {
    AvatarObject* avatar = avatarStore ? avatarStore->GetAvatar(avatarId) : nullptr;
    avatarView.Raise(avatar ? avatar->Texture2D() : nullptr);
}

void AvatarView::SetVip(bool isVip) {
    for (GameObject* group : groupNormal)
        if (group) group->SetActive(!isVip);
    for (GameObject* group : groupVip)
        if (group) group->SetActive(isVip);
}

void PlayerAvatarView::OnEnable() {
    _avatarSubscription = avatarStore->OnAvatarChanged.Listen([this] { Refresh(); });
    // The event tells of later changes, so the current avatar is shown here.
    Refresh();
}

void PlayerAvatarView::OnDisable() { _avatarSubscription.Reset(); }

void PlayerAvatarView::Refresh() {
    actionSetAvatar.Raise(avatarStore->CurrentAvatarId());
    actionSetVip.Raise(true);
}

}  // namespace ly
