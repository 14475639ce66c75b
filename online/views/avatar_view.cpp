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
    avatarStore->OnAvatarChanged.Resubscribe(_avatarToken, [this] { Refresh(); });
    Refresh();
}

void PlayerAvatarView::OnDisable() {
    avatarStore->OnAvatarChanged.Unsubscribe(_avatarToken);
}

void PlayerAvatarView::Refresh() {
    actionSetAvatar.Raise(avatarStore->CurrentAvatarId());
    actionSetVip.Raise(true);
}

}  // namespace ly
