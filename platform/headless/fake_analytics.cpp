/*
 * Logs events in order, keeps the latest value of each user property, and answers the dependency
 * check before the call returns, whichever thread runs the callback.
 */
#include "platform/headless/fake_analytics.h"

#include <thread>

namespace ly {

std::vector<std::string> FakeAnalytics::SentNames() const {
    std::vector<std::string> names;
    for (const auto& e : _sent) names.push_back(e.name);
    return names;
}

void FakeAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    if (!_otherThread) {
        onDone(_status);
        return;
    }
    // Joining at once makes the callback run off the caller's thread yet finish before this
    // returns.
    std::thread worker([onDone = std::move(onDone), status = _status] { onDone(status); });
    worker.join();
}

void FakeAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    _sent.push_back({name, parameters});
}

void FakeAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    _properties[name] = value;
}

}  // namespace ly
