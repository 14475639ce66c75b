/*
 * Shows the avatars as pooled items and lets a tap wear one, after a rewarded advert if it is
 * locked. A tap doesn't redraw anything itself: it saves the choice in the store, whose change
 * event makes the list rebuild all its items.
 */
#include "online/avatars/list_avatar_view.h"

namespace ly {

void AvatarItemView::Setup(AvatarObject* avatar) {
    _avatar = avatar;
    actionSetTexture.Raise(avatar ? avatar->Texture2D() : nullptr);
    Active();
    bool current = avatar && avatarStore->CurrentAvatar() == avatar;
    bool unlocked = avatarStore->IsUnlocked(avatar);
    if (groupCurrent) groupCurrent->SetActive(current);
    // The worn avatar is normally unlocked too, so it is excluded here to show one mark.
    if (groupUnlocked) groupUnlocked->SetActive(unlocked && !current);
    if (groupLocked) groupLocked->SetActive(!unlocked);
}

void AvatarItemView::TriggerClick() {
    if (!_avatar) return;
    if (avatarStore->IsUnlocked(_avatar)) {
        Select();
        return;
    }
    // The advert may end after this view was recycled or destroyed: it acts on the avatar it was for.
    Handle<AvatarItemView> self(this);
    AvatarStore* store = avatarStore;
    LeaderboardManager* manager = leaderboardManager;
    AvatarObject* avatar = _avatar;
    RewardCallbacks callbacks;
    callbacks.failedToOpen = [self] {
        if (self) self->onFailedToShowReward.Raise();
    };
    callbacks.success = [store, manager, avatar] {
        // The unlock has to come first: SetCurrentAvatar redraws the list, which would otherwise
        // still find this avatar locked.
        store->Unlock(avatar);
        if (manager) manager->CurrentPublicData.SetAvatar(avatar->Id());
        store->SetCurrentAvatar(avatar);
    };
    if (adsManager)
        adsManager->ShowReward(std::move(callbacks));
    else
        callbacks.failedToOpen();
}

void AvatarItemView::Select() {
    if (leaderboardManager) leaderboardManager->CurrentPublicData.SetAvatar(_avatar->Id());
    // This may refresh the list and set this item up for another avatar, so nothing after it may
    // rely on _avatar.
    avatarStore->SetCurrentAvatar(_avatar);
}

void ListAvatarView::OnEnable() {
    _changedSubscription = avatarStore->OnAvatarChanged.Listen([this] { Refresh(); });
    // Picks up changes raised while the list was disabled and not listening.
    Refresh();
}

void ListAvatarView::OnDisable() { _changedSubscription.Reset(); }

void ListAvatarView::Refresh() {
    _pool.InActiveAll();
    GameObject* parent = content ? content : &Owner();
    for (AvatarObject* avatar : avatarStore->GetAvatars()) {
        auto* item = _pool.GetObj<AvatarItemView>(itemView, parent);
        if (!item) return;
        item->Owner().GetTransform().SetLocalScale({1, 1, 1});
        item->Owner().GetTransform().SetLocalPosition({});
        // A reused item keeps its old place among its siblings; moving each to the end in turn
        // restores the store's order.
        item->Owner().SetAsLastSibling();
        item->Setup(avatar);
    }
}

}  // namespace ly
