#include "platform/desktop/analytics_file_sink.h"

#include <cstdio>

#include "platform/engine/date_time.h"
#include "platform/json.h"

namespace ly {
namespace {

std::string UtcTimeText() {
    DateTime now = DateTime::UtcNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return text;
}

}  // namespace

AnalyticsFileSink::AnalyticsFileSink(std::string dataFolder)
    : _path(std::move(dataFolder) + "/" + kFileName) {}

void AnalyticsFileSink::Open() {
    // A run killed in the middle of a line leaves it unfinished: end it, so that the next line is whole.
    bool unfinished = false;
    {
        std::ifstream old(_path, std::ios::binary | std::ios::ate);
        if (old && old.tellg() > 0) {
            old.seekg(-1, std::ios::end);
            unfinished = old.get() != '\n';
        }
    }
    _file.open(_path, std::ios::app);
    if (_file && unfinished) _file << '\n';
}

void AnalyticsFileSink::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    if (!_file.is_open()) Open();
    if (onDone) onDone(_file.is_open() ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
}

void AnalyticsFileSink::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Json params = Json::object();
    for (const auto& p : parameters) std::visit([&](const auto& value) { params[p.name] = value; }, p.value);
    Append(Json{{"time", UtcTimeText()}, {"event", name}, {"params", std::move(params)}});
}

void AnalyticsFileSink::SetUserProperty(const std::string& name, const std::string& value) {
    Append(Json{{"time", UtcTimeText()}, {"user_property", name}, {"value", value}});
}

void AnalyticsFileSink::Append(const Json& record) {
    if (!_file.is_open()) Open();
    if (!_file) return;  // a sink that cannot write drops the event, as a failed upload would
    // Text that is not UTF-8 is written with replacement characters rather than dropped.
    _file << record.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    _file.flush();  // one whole line per event, even if the game is killed
}

}  // namespace ly
