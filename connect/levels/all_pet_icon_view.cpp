/*
 * Rebuilds the icons each time it is enabled: pooled icons are put away first, even when no pet is
 * owned, so none of an earlier list stay; then one is taken per avatar.
 */
#include "connect/levels/all_pet_icon_view.h"

namespace ly {

void AllPetIconView::OnEnable() {
    std::vector<Sprite*> avatars = petDataStore ? petDataStore->OwnedPetAvatars() : std::vector<Sprite*>{};
    if (view) view->SetActive(!avatars.empty());
    _pooler.InActiveAll();
    if (avatars.empty()) return;
    for (Sprite* avatar : avatars) {
        auto* icon = _pooler.GetObj<PetIconView>(petIconViewTemplate, iconParent);
        if (!icon) return;
        Transform& node = icon->GetTransform();
        node.SetLocalPosition(Vector3{});
        node.SetLocalScale(Vector3::One());
        node.SetLocalRotation(0);
        if (icon->avatarView) icon->avatarView->sprite = avatar;
        icon->Active();
    }
}

}  // namespace ly
