#pragma once
// AllPetIconView: on the result popup, the big avatar of every pet kind the player owns, in the pet
// store's order; hidden while no pet is owned. The pet store is reached through IOwnedPetAvatars so
// the popup does not depend on the pet yard.

#include <vector>

#include "foundation/pool/obj_pooler.h"
#include "foundation/pool/pooler.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/prefab.h"
#include "platform/engine/sprite.h"

namespace ly {

class IOwnedPetAvatars {
public:
    virtual ~IOwnedPetAvatars() = default;
    // The big avatar of each owned pet kind, in the store's order.
    virtual std::vector<Sprite*> OwnedPetAvatars() = 0;
};

class PetIconView : public ObjPooler {
public:
    Image* avatarView = nullptr;
};

class AllPetIconView : public Component {
public:
    // Editor-set.
    IOwnedPetAvatars* petDataStore = nullptr;
    const Template* petIconViewTemplate = nullptr;  // a PetIconView
    GameObject* iconParent = nullptr;               // where the icons go (the template's place in the layout)
    GameObject* view = nullptr;

protected:
    void OnEnable() override;

private:
    Pooler _pooler;
};

}  // namespace ly
