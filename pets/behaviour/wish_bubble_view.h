#pragma once
// The bubble over a pet that shows the food it wishes for, and the small pieces of the sleeping
// look: the rising "Z"s and a node that stays unmirrored when its pet faces left.

#include "foundation/pool/obj_pooler.h"
#include "foundation/pool/pooler.h"
#include "pets/food/food_data.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite_renderer.h"

namespace ly {

class IWishBubbleView {
public:
    virtual ~IWishBubbleView() = default;
    virtual IFoodData* WishData() = 0;
    virtual void RandomWish() = 0;
};

class WishBubbleView : public Component, public IWishBubbleView {
public:
    SpriteRenderer* foodView = nullptr;
    IFoodDataStore* foodsStore = nullptr;

    // The wish, picked at random on first read.
    IFoodData* WishData() override;
    // Picks again (the same food may come again).
    void RandomWish() override;

private:
    void Show();
    IFoodData* _wishData = nullptr;
};

// A "Z" of the sleeping effect: a pooled picture.
class ZSleepItem : public ObjPooler {};

class ZSleepViews : public Component {
public:
    const Template* template_ = nullptr;   // a ZSleepItem
    GameObject* templateObject = nullptr;  // a copy placed in the layout, hidden at start
    float deltaTime = 0.8f;
    float aliveTime = 1.6f;

protected:
    void OnEnable() override;

private:
    Routine IeSpawn();
    Routine IeRetire(Handle<Component> item);
    Pooler _pooler;
};

// Also checked every frame: its pet may turn while it shows.
class ResetScaleView : public Component {
protected:
    void OnEnable() override { Unmirror(); }
    void LateUpdate() override { Unmirror(); }

private:
    void Unmirror();
};

}  // namespace ly
