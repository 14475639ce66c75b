#pragma once
// AnalyticController sends named events to the analytics facility and mirrors each one to the
// debug log. Features reach it through Instance(), which exists only once the facility has
// started; before that (or for good, when it failed to start) their events are dropped. Development
// builds only write the log lines.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/save/i_data_storage.h"
#include "platform/engine/interface_object.h"
#include "platform/analytics_sdk.h"
#include "platform/engine/application.h"
#include "platform/engine/asset.h"

namespace ly {

class AnalyticController : public Asset {
public:
    static constexpr const char* ParamLocalTime = "local_time";
    static constexpr const char* ParamAppVersionName = "app_version_name";

    // Editor-set.
    InterfaceObject<IDataStorage> dataStore;
    IAnalyticsSdk* sdk = nullptr;
    std::string appVersionName;
    // Development builds log without sending.
    bool developmentBuild = Application::IsDebugBuild();

    ~AnalyticController() override;

    static AnalyticController* Instance() { return _instance; }
    bool Initialized() const { return _initialized; }

    void Setup();
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName,
                  const std::vector<std::pair<std::string, std::string>>& parameters);
    void LogEvent(const std::string& eventName, const std::vector<std::pair<std::string, int>>& parameters);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& value);
    void LogEvent(const std::string& eventName, const std::string& paramName, int value);
    void SetUserProperty(const std::string& keyName, const std::string& property);

    void LogStartSlideGame(int gridSize);
    void LogCompleteSlideGame(int gridSize);
    void LogUserPlayedMinutes(int minutes);
    void LogUserPlayMiniGame(const std::string& miniGame);
    void LogUserGotHeart(std::uint64_t heart);

private:
    bool SendingEnabled() const { return !developmentBuild && _initialized && sdk; }
    void Send(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);

    static inline AnalyticController* _instance = nullptr;
    bool _initialized = false;
};

}  // namespace ly
