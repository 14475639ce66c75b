#pragma once
// The avatars a player can wear: a fixed ordered set of pictures, some free from the start, the rest
// unlocked one by one by a watched advert. The choice and the unlocks are saved on the device.

#include <string>
#include <vector>

#include "foundation/save/i_data_storage.h"
#include "platform/engine/asset.h"
#include "platform/engine/event.h"
#include "platform/engine/interface_object.h"
#include "platform/engine/sprite.h"

namespace ly {

// One picture; its id is the asset's own name.
class AvatarObject : public Asset {
public:
    bool preUnlock = false;
    Sprite* texture2D = nullptr;

    virtual std::string Id() const { return Name(); }
    virtual Sprite* Texture2D() const { return texture2D; }
    virtual bool PreUnlock() const { return preUnlock; }
};

class AvatarStore : public Asset {
public:
    static constexpr const char* kCurrentAvatarIdKey = "CurrentAvatarId";
    static constexpr const char* kUnlockedAvatarIdKey = "UnlockedAvatarId";

    // Editor-set.
    InterfaceObject<IDataStorage> dataStore;
    std::vector<AvatarObject*> avatars;
    AvatarObject* defaultAvatar = nullptr;

    // The first avatar with that id, else the default one.
    virtual AvatarObject* GetAvatar(const std::string& id) const;
    virtual const std::vector<AvatarObject*>& GetAvatars() const { return avatars; }
    virtual AvatarObject* CurrentAvatar();
    // Saves the choice and raises OnAvatarChanged.
    virtual void SetCurrentAvatar(AvatarObject* avatar);
    virtual bool IsUnlocked(const AvatarObject* avatar);
    // True when the id was newly added; it reaches the file with the store's next write.
    virtual bool Unlock(const AvatarObject* avatar);

    // The saved choice; a new player gets a random free avatar, stored at this first read.
    std::string CurrentAvatarId();
    std::vector<std::string> UnlockedAvatarId();
    // One of the pre-unlocked avatars drawn with the engine's random source, else the default's id.
    std::string GetRandomDefaultAvatarId() const;

    Event<> OnAvatarChanged;
};

}  // namespace ly
