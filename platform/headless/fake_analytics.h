#pragma once
// An in-memory analytics SDK for tests: records what was sent and answers the dependency check
// with a chosen status, from another thread if asked.

#include <map>
#include <string>
#include <vector>

#include "platform/analytics_sdk.h"

namespace ly {

class FakeAnalytics : public IAnalyticsSdk {
public:
    struct SentEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void SetDependencyStatus(DependencyStatus status) { _status = status; }
    void SetCallbackThread(bool otherThread) { _otherThread = otherThread; }

    const std::vector<SentEvent>& Sent() const { return _sent; }
    std::vector<std::string> SentNames() const;
    const std::map<std::string, std::string>& UserProperties() const { return _properties; }

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    DependencyStatus _status = DependencyStatus::Available;
    bool _otherThread = false;
    std::vector<SentEvent> _sent;
    std::map<std::string, std::string> _properties;
};

}  // namespace ly
