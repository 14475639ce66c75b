#pragma once
// The burst of food pictures shown where a pet eats: one particle emitter per food picture, made on
// first use from a template and kept. ParticleFoodInstance is how pets reach the live view.

#include <map>

#include "foundation/pool/pooler.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/particle_burst.h"
#include "platform/engine/prefab.h"
#include "platform/engine/sprite.h"

namespace ly {

class ParticleFoodView;

class ParticleFoodInstance : public Asset {
public:
    ParticleFoodView* Instance() const { return _instance.Get(); }
    void Setup(ParticleFoodView* instance) { _instance = instance; }

private:
    Handle<ParticleFoodView> _instance;
};

// A pooled emitter of one food's picture.
class FoodParticleItem : public ObjPooler {
public:
    ParticleBurst* ps = nullptr;
};

class ParticleFoodView : public Component {
public:
    ParticleFoodInstance* instance = nullptr;
    const Template* template_ = nullptr;  // a FoodParticleItem
    GameObject* templateParent = nullptr;

    void Emit(Sprite* sprite, int count, Vector3 worldPosition);

protected:
    void OnEnable() override {
        if (instance) instance->Setup(this);
    }

private:
    Pooler _pooler;
    std::map<Sprite*, Handle<FoodParticleItem>> _dict;
};

}  // namespace ly
