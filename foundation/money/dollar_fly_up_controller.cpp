/*
 * Passes coin requests on to the registered generator, testing for a missing controller first and
 * a missing generator second; either gap leads to immediate payment.
 */
#include "foundation/money/dollar_fly_up_controller.h"

#include "foundation/money/dollar_fly_up_generator.h"

namespace ly {

void DollarFlyUpController::SetGenerator(DollarFlyUpGenerator* generator) { _generator = generator; }

void DollarFlyUpController::Generate(Vector3 viewPort, int count, float deltaTime,
                                     std::function<void()> actionWhenGenerate,
                                     std::function<void()> callback) const {
    if (auto* generator = Generator()) {
        generator->Generate(viewPort, count, deltaTime, std::move(actionWhenGenerate), std::move(callback));
        return;
    }
    // actionWhenGenerate does not run here, as no coin is sent; the landing actions run without
    // the deltaTime spacing.
    DollarFlyUpGenerator::PayAtOnce(count, callback);
}

void FlyUpCoins(const DollarFlyUpController* controller, Vector3 viewPort, int count, float deltaTime,
                std::function<void()> actionWhenGenerate, std::function<void()> callback) {
    // Null is accepted, so callers need no check of their own.
    if (controller)
        controller->Generate(viewPort, count, deltaTime, std::move(actionWhenGenerate), std::move(callback));
    else
        DollarFlyUpGenerator::PayAtOnce(count, callback);
}

}  // namespace ly
