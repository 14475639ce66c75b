/*
 * Looks avatars up by id and keeps two things in the data storage: the worn id and the set of
 * unlocked ids. The worn avatar is resolved in two steps, from saved id to asset, so an id that
 * matches nothing falls back to the default. Without storage, reads give the default and Unlock
 * fails.
 */
#include "online/avatars/avatar_store.h"

#include "foundation/save/saved_collections.h"
#include "platform/engine/random.h"

namespace ly {

AvatarObject* AvatarStore::GetAvatar(const std::string& id) const {
    for (AvatarObject* avatar : avatars)
        if (avatar && avatar->Id() == id) return avatar;
    return defaultAvatar;
}

std::string AvatarStore::GetRandomDefaultAvatarId() const {
    std::vector<AvatarObject*> free;
    for (AvatarObject* avatar : avatars)
        if (avatar && avatar->PreUnlock()) free.push_back(avatar);
    if (free.empty()) return defaultAvatar ? defaultAvatar->Id() : std::string();
    // The upper bound is exclusive: three free avatars give indexes 0 to 2.
    return free[static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())))]->Id();
}

std::string AvatarStore::CurrentAvatarId() {
    IDataStorage* store = dataStore.Value();
    if (!store) return defaultAvatar ? defaultAvatar->Id() : std::string();
    // The fallback argument is evaluated on each call, so a random draw is made even when an id is
    // already saved.
    return store->GetData<std::string>(kCurrentAvatarIdKey, GetRandomDefaultAvatarId());
}

AvatarObject* AvatarStore::CurrentAvatar() { return GetAvatar(CurrentAvatarId()); }

void AvatarStore::SetCurrentAvatar(AvatarObject* avatar) {
    // With no storage or a null avatar nothing is saved, yet listeners are still told.
    if (IDataStorage* store = dataStore.Value(); store && avatar)
        store->SetData<std::string>(kCurrentAvatarIdKey, avatar->Id());
    OnAvatarChanged.Raise();
}

namespace {
SavedSet<std::string> UnlockedSet(IDataStorage& store) {
    // Adding to the returned set changes the saved one, which is why Unlock writes nothing back.
    return store.GetData(AvatarStore::kUnlockedAvatarIdKey, SavedSet<std::string>::New());
}
}  // namespace

std::vector<std::string> AvatarStore::UnlockedAvatarId() {
    IDataStorage* store = dataStore.Value();
    if (!store) return {};
    auto set = UnlockedSet(*store);
    return {set.begin(), set.end()};
}

bool AvatarStore::IsUnlocked(const AvatarObject* avatar) {
    if (!avatar || avatar->PreUnlock()) return true;
    // Matched by id, so the default counts as unlocked without being marked free.
    if (defaultAvatar && avatar->Id() == defaultAvatar->Id()) return true;
    IDataStorage* store = dataStore.Value();
    return store && UnlockedSet(*store).Contains(avatar->Id());
}

bool AvatarStore::Unlock(const AvatarObject* avatar) {
    IDataStorage* store = dataStore.Value();
    if (!store || !avatar) return false;
    return UnlockedSet(*store).Add(avatar->Id());
}

}  // namespace ly
