/*
 * Runs each pet as one endless routine that Init starts. A pass turns the pet at its bounds,
 * handles sleep and the heart drop, serves a pause asked for by a tap, then books one frame of
 * income and awake time. The awake time in the shared PetAliveData links the routine with OnClick:
 * a meal refills it, and that releases a sleeping pet's wait. The steps themselves come from
 * PetAnimatorBridge, which forwards the animation's movement to OnPetMoved.
 */
#include "pets/behaviour/pet_view.h"

#include "ads_analytics/analytic_controller.h"
#include "ads_analytics/analytic_events.h"
#include "pets/food/particle_food_view.h"
#include "platform/engine.h"

namespace ly {

void PetView::Init(IPetAreaView* petAreaView, std::shared_ptr<PetAliveData> aliveData,
                   IPetUpgradeData* petUpgradeData, float minX, float maxX, Vector3 defaultPosition) {
    _petAreaView = petAreaView;
    _aliveData = std::move(aliveData);
    _targetData = petUpgradeData;
    _minX = minX;
    _maxX = maxX;
    GetTransform().SetPosition(defaultPosition);
    // Started last, as the routine uses the data, bounds and position set above.
    StartRoutine(IeBehaviour());
}

IWishBubbleView* PetView::WishBubbleView() {
    // The flag records that the search was made, so a pet without a bubble is not searched again
    // on each call.
    if (!_wishBubbleLooked) {
        _wishBubbleLooked = true;
        _wishBubbleView = GetComponentInChildren<IWishBubbleView>(true);
    }
    return _wishBubbleView;
}

void PetView::SetIdle() {
    if (anim) anim->SetTrigger("Idle");
}

void PetView::SetWalk() {
    if (anim) anim->SetTrigger("Walk");
}

void PetView::OnPetMoved(Vector3 delta) {
    Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + delta);
}

Vector3 PetView::AnchorPosition() const {
    return generateAnchor ? generateAnchor->Position() : GetTransform().Position();
}

void PetView::Face(bool right) {
    // With defaultMoveRight true, Face(false) negates x. The sign is applied to the stored start
    // scale, so repeated calls for the same side do not flip the pet back.
    bool mirrored = right != defaultMoveRight;
    Transform& t = GetTransform();
    t.SetLocalScale({mirrored ? -_startScale.x : _startScale.x, _startScale.y, _startScale.z});
}

Routine PetView::IeBehaviour() {
    awakeEvent.Invoke();
    double pending = _targetData->GoldValueToDrop();  // the first pass drops at once
    _startScale = GetTransform().LocalScale();
    while (true) {
        float x = GetTransform().Position().x;
        bool turned = false;
        if (x > _maxX) {
            Face(false);
            turned = true;
        } else if (x < _minX) {
            Face(true);
            turned = true;
        }
        // Out of bounds, a pass turns the pet but leaves sleep and drops until x is inside again;
        // awake time still runs down.
        if (!turned) {
            if (_aliveData->ToBeAsleep()) {
                // A new wish is drawn before the stock is checked. If that food is owned, the pet
                // eats it by itself and skips sleep.
                if (IWishBubbleView* bubble = WishBubbleView()) bubble->RandomWish();
                if (!TryEatFood()) {
                    sleepEvent.Invoke();
                    if (tutorialView && !(completedTutorialFeed && completedTutorialFeed->Value()))
                        tutorialView->SetActive(true);
                    // While this waits, neither the pending hearts nor the awake time change.
                    co_await Until([this] { return _aliveData->AwakeTimeRemain > 0; });
                    awakeEvent.Invoke();
                }
            }
            // At a speed of 2 and a threshold of 10, a stop comes after about 5 seconds. The whole
            // pending amount is dropped, including what went over the threshold.
            if (pending >= _targetData->GoldValueToDrop()) {
                SetIdle();
                co_await Seconds(idleTime);
                _petAreaView->GenerateHeart(pending, AnchorPosition());
                pending = 0;
                SetWalk();
            }
        }
        if (_userRequestIdleTime > 0) {
            SetIdle();
            // The pause goes on earning but spends no awake time. Another tap meanwhile sets the
            // remaining time back to 1, which lengthens it.
            while (_userRequestIdleTime >= 0) {
                pending += double(_targetData->PetGoldGenerateSpeed()) * Time::DeltaTime();
                co_await NextFrame();
                _userRequestIdleTime -= Time::DeltaTime();
            }
            _userRequestIdleTime = 0;
            SetWalk();
            co_await NextFrame();
        }
        pending += double(_targetData->PetGoldGenerateSpeed()) * Time::DeltaTime();
        _aliveData->AwakeTimeRemain -= Time::DeltaTime();
        co_await NextFrame();
    }
}

bool PetView::TryEatFood() {
    IWishBubbleView* bubble = WishBubbleView();
    IFoodData* food = bubble ? bubble->WishData() : nullptr;
    // Without a bubble, a wish or stock, no food is used and the awake time stays as it was.
    if (!food || food->Owned() <= 0) return false;
    food->Use();
    // The time is set to the maximum, not added to what was left.
    _aliveData->AwakeTimeRemain = _targetData->MaxAliveTime();
    if (ParticleFoodView* particles = particleFoodInstance ? particleFoodInstance->Instance() : nullptr)
        particles->Emit(food->Avatar(), 10, AnchorPosition() + Vector3{0, 0.5f, 0});
    return true;
}

void PetView::OnClick() {
    // A tap that comes before Init is ignored.
    if (!_aliveData || !_petAreaView) return;
    clickEvent.Invoke();
    if (_aliveData->ToBeAsleep()) {
        if (TryEatFood()) {
            // A meal given by a tap completes the tutorial; one the routine takes by itself does
            // not.
            if (completedTutorialFeed) completedTutorialFeed->SetValue(true);
            if (tutorialView) tutorialView->SetActive(false);
            LogClickToFeedPet(AnalyticController::Instance());
        } else if (popupEvent && popupShopFood) {
            popupEvent->ShowPopup(popupShopFood);
        }
        return;
    }
    _userRequestIdleTime = 1;
    _petAreaView->GenerateGold(1, AnchorPosition() + Vector3{Random::Range(-1.f, 1.f), 0, 0});
}

void PetAnimatorBridge::OnEnable() {
    _animator = GetComponent<Animator>();
    auto* pet = GetComponentInParent<PetView>();
    if (!_animator || !pet) return;
    Handle<PetView> petHandle(pet);
    Transform* self = &GetTransform();
    // The handle lets the listener notice that the pet is gone. OnDisable drops the subscription,
    // so enabling again does not move the pet twice per step.
    _subscription = _animator->OnAnimatorMove.Listen([petHandle, self](Vector3 delta) {
        if (!petHandle) return;
        // The clip walks to the right; a pet mirrored by its scale walks the other way.
        float sign = self->LossyScale().x < 0 ? -1.f : 1.f;
        petHandle->OnPetMoved({delta.x * sign, delta.y, 0});
    });
}

void PetAnimatorBridge::OnDisable() { _subscription.Reset(); }

}  // namespace ly
