#pragma once
// A living pet on the yard. It walks between the yard's bounds, builds up a heart drop while it
// walks and stops to drop it, falls asleep when its awake time is spent and wakes only by eating the
// food it wishes for. A tap on an awake pet makes it pause and drop one gold; a tap on a sleeping
// one feeds it, or opens the food shop when the wished food is not in stock.

#include <memory>

#include "foundation/popup/popup_event.h"
#include "foundation/saved/saved_data_objects.h"
#include "pets/behaviour/wish_bubble_view.h"
#include "pets/kinds/pet_upgrade_data.h"
#include "pets/yard/i_pet_area_view.h"
#include "pets/yard/yard_tap_area.h"
#include "platform/engine/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/transform.h"

namespace ly {

class ParticleFoodInstance;

class IPetView {
public:
    virtual ~IPetView() = default;
    virtual IPetUpgradeData* TargetData() const = 0;
    virtual void Init(IPetAreaView* petAreaView, std::shared_ptr<PetAliveData> aliveData,
                      IPetUpgradeData* petUpgradeData, float minX, float maxX, Vector3 defaultPosition) = 0;
    virtual const std::shared_ptr<PetAliveData>& AliveData() const = 0;
    virtual Component& Self() = 0;
    virtual IWishBubbleView* WishBubbleView() = 0;
};

class PetView : public Component, public IPetView, public IYardTapTarget {
public:
    // Editor-set.
    ParticleFoodInstance* particleFoodInstance = nullptr;
    SavedDataBoolObject* completedTutorialFeed = nullptr;
    GameObject* tutorialView = nullptr;
    PopupEvent* popupEvent = nullptr;
    const Template* popupShopFood = nullptr;
    Transform* generateAnchor = nullptr;
    Animator* anim = nullptr;
    SpriteRenderer* picture = nullptr;  // what a tap must hit
    float idleTime = 1;
    bool defaultMoveRight = true;
    Hook<> awakeEvent;
    Hook<> sleepEvent;
    Hook<> clickEvent;

    IPetUpgradeData* TargetData() const override { return _targetData; }
    void Init(IPetAreaView* petAreaView, std::shared_ptr<PetAliveData> aliveData,
              IPetUpgradeData* petUpgradeData, float minX, float maxX, Vector3 defaultPosition) override;
    const std::shared_ptr<PetAliveData>& AliveData() const override { return _aliveData; }
    Component& Self() override { return *this; }
    IWishBubbleView* WishBubbleView() override;

    void SetIdle();
    void SetWalk();
    void OnPetMoved(Vector3 delta);
    void OnClick();
    void EditorSwitchToWork() { awakeEvent.Invoke(); }
    void EditorSwitchToSleep() { sleepEvent.Invoke(); }

    SpriteRenderer* TapPicture() const override { return picture; }
    void OnTapped() override { OnClick(); }

private:
    Routine IeBehaviour();
    bool TryEatFood();
    Vector3 AnchorPosition() const;
    void Face(bool right);

    IPetUpgradeData* _targetData = nullptr;
    std::shared_ptr<PetAliveData> _aliveData;
    IPetAreaView* _petAreaView = nullptr;
    float _minX = 0;
    float _maxX = 0;
    float _userRequestIdleTime = 0;
    Vector3 _startScale = Vector3::One();
    IWishBubbleView* _wishBubbleView = nullptr;
    bool _wishBubbleLooked = false;
};

// On the pet's animated child: passes the walk animation's root motion to the pet, so the animation
// moves the whole pet, in the direction the pet faces.
class PetAnimatorBridge : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _subscription;
    Animator* _animator = nullptr;
};

}  // namespace ly
