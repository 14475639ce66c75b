#pragma once
// Starts the analytics facility when the game scene first runs: asks it to check its
// dependencies and, once they are in order, raises onInitialized (bound to
// AnalyticController::Setup). A failed check leaves analytics off for the run.

#include "platform/analytics_sdk.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace ly {

class AnalyticsInitialization : public Component {
public:
    IAnalyticsSdk* sdk = nullptr;
    Hook<> onInitialized;

protected:
    void Start() override;

private:
    void DependenciesChecked(DependencyStatus status);
};

}  // namespace ly
