/*
 * Runs the SDK's dependency check once at start and passes its answer to the main thread, where
 * success raises the hook and failure is logged.
 */
#include "ads_analytics/analytics_initialization.h"

#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"

namespace ly {

void AnalyticsInitialization::Start() {
    Log::Info("Analytics checking dependencies", this);
    if (!sdk) {
        Log::Error("Analytics has no SDK", this);
        return;
    }
    // The answer may come on the facility's thread, and after this component is gone.
    sdk->CheckAndFixDependenciesAsync(
        [self = Handle<AnalyticsInitialization>(this)](DependencyStatus status) {
            // The handle is tested inside the posted call, so the test and the use happen together
            // on the main thread.
            MainThread::Post([self, status] {
                if (self) self->DependenciesChecked(status);
            });
        });
}

void AnalyticsInitialization::DependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all analytics dependencies: " + ToString(status), this);
        return;
    }
    // Reached only with status Available; there is no retry after another answer.
    onInitialized.Raise();
}

}  // namespace ly
