/*
 * Sends coins from a viewport point towards the target, one at a time, handing each the callback
 * to run. Generate converts the point to this object's local space and starts the routine, which
 * draws coins from a pool made on first use. Where no coin can be had, the callback is run
 * directly instead.
 */
#include "connect/effects/dollar_fly_up_generator.h"

namespace ly {

void DollarFlyUpGenerator::Awake() {
    if (controller) controller->SetGenerator(this);
}

Pooler& DollarFlyUpGenerator::GetPooler() {
    if (!_pooler) _pooler = std::make_unique<Pooler>();
    return *_pooler;
}

void DollarFlyUpGenerator::Generate(Vector3 viewPort, int count, float deltaTime,
                                    std::function<void()> actionWhenGenerate, std::function<void()> callback) {
    if (!Owner().ActiveInHierarchy() || !uiCamera) {
        // No camera means no coins can be placed: pay at once rather than lose the gold.
        if (Owner().ActiveInHierarchy()) Log::Error("Wrong!", this);
        // Runs every callback before Generate returns, also for an inactive object;
        // actionWhenGenerate is not called on this path.
        for (int i = 0; i < count; ++i)
            if (callback) callback();
        return;
    }
    if (!_rectTransform) _rectTransform = &GetTransform();
    Vector3 screen = uiCamera->ViewportToScreenPoint({viewPort.x, viewPort.y, 0});
    Vector3 local = _rectTransform->InverseTransformPoint(uiCamera->ScreenToWorldPoint(screen));
    // Dropping the depth that came from the camera puts the coins in this object's own plane.
    local.z = 0;
    StartRoutine(IeGenerate(local, count, deltaTime, std::move(actionWhenGenerate), std::move(callback)));
}

Routine DollarFlyUpGenerator::IeGenerate(Vector3 localPoint, int count, float deltaTime,
                                         std::function<void()> actionWhenGenerate, std::function<void()> callback) {
    for (int i = 0; i < count; ++i) {
        if (auto* coin = GetPooler().GetObj<DollarFlyUp>(template_, &Owner())) {
            Transform& node = coin->GetTransform();
            // A reused coin may still carry the place and scale of its last flight, so all three
            // are set again.
            node.SetLocalPosition(localPoint);
            node.SetLocalScale(Vector3::One());
            node.SetLocalRotation(0);
            // The target is read anew for each coin, so later coins aim at where it is by then;
            // without one a coin's goal is its own starting place.
            coin->Setup(target ? target->GetTransform().Position() : node.Position(), callback);
        } else if (callback) {
            callback();  // no coin template: the gold still arrives
        }
        if (actionWhenGenerate) actionWhenGenerate();
        // With a count of 3 and a deltaTime of 0.1 the coins start at about 0, 0.1 and 0.2
        // seconds. Zero or less still spreads them, one per frame.
        if (deltaTime > 0)
            co_await Seconds(deltaTime);
        else
            co_await NextFrame();
    }
}

}  // namespace ly
