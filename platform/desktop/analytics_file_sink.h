#pragma once
// AnalyticsFileSink: the desktop's analytics SDK. Each event (and each user property) is appended
// to a file in the data folder as one JSON line, with the UTC time it was logged:
//     {"time":"2026-12-23T04:10:00Z","event":"spin","params":{}}
//     {"time":"2026-12-23T04:10:02Z","user_property":"tier","value":"gold"}
// The dependency check answers Available when the file can be opened for appending. A last line
// left unfinished by a killed run is ended first, so that every new line is whole.

#include <fstream>
#include <string>

#include "platform/analytics_sdk.h"
#include "platform/json.h"

namespace ly {

class AnalyticsFileSink : public IAnalyticsSdk {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // `dataFolder`: where the file goes (the app's persistent data folder).
    explicit AnalyticsFileSink(std::string dataFolder);

    const std::string& FilePath() const { return _path; }

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    void Open();
    void Append(const Json& record);

    std::string _path;
    std::ofstream _file;
};

}  // namespace ly
