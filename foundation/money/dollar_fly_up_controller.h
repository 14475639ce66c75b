#pragma once
// DollarFlyUpController: the shared asset through which the board, the popups and the mini-games
// reach the scene's one coin generator. The generator registers itself here when it is created;
// the handle reads empty once that generator is destroyed with its scene.

#include <functional>

#include "platform/engine/asset.h"
#include "platform/engine/math.h"

namespace ly {

class DollarFlyUpGenerator;

class DollarFlyUpController : public Asset {
public:
    DollarFlyUpGenerator* Generator() const { return _generator.Get(); }
    void SetGenerator(DollarFlyUpGenerator* generator);

    // Generator()->Generate(...), or, with no generator in the scene, `callback` `count` times at
    // once, as an inactive generator would do: the gold is never lost for want of coins.
    void Generate(Vector3 viewPort, int count, float deltaTime, std::function<void()> actionWhenGenerate,
                  std::function<void()> callback) const;

private:
    Handle<DollarFlyUpGenerator> _generator;
};

// The one way callers send coins: through `controller`, or, when no fly-up is set, every landing
// action at once, so a reward is paid in full either way.
void FlyUpCoins(const DollarFlyUpController* controller, Vector3 viewPort, int count, float deltaTime,
                std::function<void()> actionWhenGenerate, std::function<void()> callback);

}  // namespace ly
