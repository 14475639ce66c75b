#pragma once
// The analytics facility: a dependency check at start, named events with string or integer
// parameters, the predefined app-open event, and user properties. Calls come from the main loop;
// the dependency check may complete on any thread.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace ly {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableUpdating,
    UnavailableOther
};

std::string ToString(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

class IAnalyticsSdk {
public:
    static constexpr const char* kEventAppOpen = "app_open";

    virtual ~IAnalyticsSdk() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace ly
