/*
 * Turns viewport points into a start and a target in the launcher's space, then runs a routine
 * that sends pooled icons off one by one. The payment callback travels with each icon, and the
 * paths without an icon still pay.
 */
#include "minigames/host/icon_fly_up.h"
#include "platform/engine.h"

#include "foundation/money/dollar_fly_up.h"
#include "foundation/money/dollar_fly_up_generator.h"
#include "platform/engine/effect_position.h"

namespace ly {

// The pool is created on first use.
Pooler& IconFlyUp::GetPooler() {
    if (!_pooler) _pooler = std::make_unique<Pooler>();
    return *_pooler;
}

void IconFlyUp::Generate(Vector2 viewPortGenerate, Vector2 viewPortTarget, int count, float deltaTime,
                         std::function<void()> actionWhenGenerate, std::function<void()> callback) {
    std::optional<Vector3> start;
    if (Owner().ActiveInHierarchy() && uiCamera)
        start =
            ScreenToEffectLocal(Owner(), *uiCamera, uiCamera->ViewportToScreenPoint(viewPortGenerate).XY());
    // No start means an inactive launcher, no camera or a failed conversion. The shares are paid
    // here, but actionWhenGenerate is not called.
    if (!start) {
        DollarFlyUpGenerator::PayAtOnce(count, callback);
        return;
    }
    Vector3 target = IsOnCanvas(Owner()) ? uiCamera->ViewportToScreenPoint(viewPortTarget)
                                         : uiCamera->ViewportToWorldPoint(viewPortTarget);
    target.z = GetTransform().Position().z;
    StartRoutine(
        IeGenerate(*start, target, count, deltaTime, std::move(actionWhenGenerate), std::move(callback)));
}

// Parameters are taken by value because the routine outlives the call that started it.
Routine IconFlyUp::IeGenerate(Vector3 localStart, Vector3 target, int count, float deltaTime,
                              std::function<void()> actionWhenGenerate, std::function<void()> callback) {
    for (int i = 0; i < count; ++i) {
        if (auto* icon = GetPooler().GetObj<DollarFlyUp>(template_, &Owner())) {
            GameObject& node = icon->Owner();
            SetEffectLocalPosition(node, localStart);
            // A pooled icon may carry scale and rotation from its last flight.
            node.GetTransform().SetLocalScale(Vector3::One());
            node.GetTransform().SetLocalRotation(0);
            icon->Setup(target, callback);
        } else if (callback) {
            // Without an icon the share is paid directly, so the total stays at count shares.
            callback();
        }
        if (actionWhenGenerate) actionWhenGenerate();
        co_await Seconds(deltaTime);
    }
}

}  // namespace ly
