/*
 * Turns a request for coins into a routine that takes them one by one from a pool and sends each
 * towards the target. The start point is worked out once, before the routine begins, so a whole
 * shower leaves from the same local point. When the object is inactive or no start point can be
 * had, the landing actions run immediately instead.
 */
#include "foundation/money/dollar_fly_up_generator.h"

#include "platform/engine/effect_position.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace ly {

void DollarFlyUpGenerator::Awake() {
    // The controller must be set before the component wakes, since it registers itself nowhere
    // else.
    if (controller) controller->SetGenerator(this);
}

Pooler& DollarFlyUpGenerator::GetPooler() {
    if (!_pooler) _pooler = std::make_unique<Pooler>();
    return *_pooler;
}

void DollarFlyUpGenerator::Generate(Vector3 viewPort, int count, float deltaTime,
                                    std::function<void()> actionWhenGenerate,
                                    std::function<void()> callback) {
    if (!Owner().ActiveInHierarchy()) {
        PayAtOnce(count, callback);
        return;
    }
    std::optional<Vector3> local;
    if (uiCamera)
        local = ScreenToEffectLocal(Owner(), *uiCamera,
                                    uiCamera->ViewportToScreenPoint({viewPort.x, viewPort.y, 0}).XY());
    if (!local) {
        // Nowhere to place coins: say so, but pay rather than lose the gold.
        Log::Error("Wrong!", this);
        PayAtOnce(count, callback);
        return;
    }
    StartRoutine(IeGenerate(*local, count, deltaTime, std::move(actionWhenGenerate), std::move(callback)));
}

void DollarFlyUpGenerator::PayAtOnce(int count, const std::function<void()>& callback) {
    for (int i = 0; i < count; ++i)
        if (callback) callback();
}

// Arguments are taken by value because the routine goes on after Generate() has returned.
Routine DollarFlyUpGenerator::IeGenerate(Vector3 localPoint, int count, float deltaTime,
                                         std::function<void()> actionWhenGenerate,
                                         std::function<void()> callback) {
    for (int i = 0; i < count; ++i) {
        if (auto* coin = GetPooler().GetObj<DollarFlyUp>(template_, &Owner())) {
            GameObject& node = coin->Owner();
            // Placed before Setup(), which reads the coin's current position as the start of its
            // flight.
            SetEffectLocalPosition(node, localPoint);
            node.GetTransform().SetLocalScale(Vector3::One());
            node.GetTransform().SetLocalRotation(0);
            // The target's position is read anew for each coin. Without a target the coin bursts
            // and comes back to its own start, and still pays.
            coin->Setup(EffectPosition(target ? *target : node), callback);
        } else if (callback) {
            callback();  // no coin template: the gold still arrives
        }
        if (actionWhenGenerate) actionWhenGenerate();
        if (deltaTime > 0)
            co_await Seconds(deltaTime);
        else
            co_await NextFrame();
    }
}

}  // namespace ly
