#pragma once
// DollarFlyUpGenerator: the coin shower on the interface canvas. Generate() turns a viewport point
// of uiCamera into a local point of the generator's rectangle, then sends `count` coins from there
// to `target`, one every `deltaTime` seconds (0: one per frame); `callback` runs as each coin
// lands, which is where the caller credits its gold. With the generator's object inactive the
// callbacks all run at once.
//
// Callbacks may run after the caller's scene object is gone (coins outlive a board that is
// replaced): capture assets or handles, never raw pointers to scene components.
//
//     dollarFlyUpController->Generate(camera->WorldToViewportPoint(mid), 1, 0, nullptr, [gold] {
//     gold->Add(10); });

#include <functional>

#include "foundation/money/dollar_fly_up.h"
#include "foundation/money/dollar_fly_up_controller.h"
#include "foundation/pool/pooler.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"

namespace ly {

class DollarFlyUpGenerator : public Component {
public:
    DollarFlyUpController* controller = nullptr;
    Camera* uiCamera = nullptr;
    const Template* template_ = nullptr;  // the coin, a DollarFlyUp ("template" is a keyword)
    GameObject* target = nullptr;

    void Generate(Vector3 viewPort, int count, float deltaTime, std::function<void()> actionWhenGenerate,
                  std::function<void()> callback);
    // What Generate does when no coin can fly: every landing action now.
    static void PayAtOnce(int count, const std::function<void()>& callback);

protected:
    void Awake() override;

private:
    Routine IeGenerate(Vector3 localPoint, int count, float deltaTime,
                       std::function<void()> actionWhenGenerate, std::function<void()> callback);
    Pooler& GetPooler();

    std::unique_ptr<Pooler> _pooler;
};

}  // namespace ly
