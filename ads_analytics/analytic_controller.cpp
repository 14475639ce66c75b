/*
 * Turns each event into one log line and, when sending is enabled, one SDK call. The
 * single-parameter overloads and the named game events funnel into the three LogEvent forms that
 * write the line and then call Send, which holds the check. Setup has to run before anything is
 * sent, and its own app-open event takes the same path. User properties go the same way, with
 * their own call to the SDK.
 */
#include "ads_analytics/analytic_controller.h"

#include <cstdio>

#include "platform/engine/date_time.h"
#include "platform/engine/log.h"

namespace ly {
namespace {

// The overloads let the one DebugLine template format both text and integer values.
std::string Text(const std::string& value) { return value; }
std::string Text(std::int64_t value) { return std::to_string(value); }

// "[Analytics] EventName:name", then " => " and one "(name, value)" line per parameter.
template <typename Value>
std::string DebugLine(const std::string& eventName,
                      const std::vector<std::pair<std::string, Value>>& parameters) {
    std::string line = "[Analytics] EventName:" + eventName;
    if (parameters.empty()) return line;
    line += " => ";
    // Every pair ends its own line, so a and b with values 1 and -20 give "(a, 1)" and "(b, -20)",
    // each followed by a newline.
    for (const auto& [name, value] : parameters) line += "(" + name + ", " + Text(value) + ")\n";
    return line;
}

// Month/day/year hours:minutes:seconds, two-digit fields, four-digit year, 24-hour clock.
std::string CultureNeutralText(const DateTime& t) {
    // The text takes 19 characters, as in "03/07/2026 09:05:03" for 7 March, plus the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.Month(), t.Day(), t.Year(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}

}  // namespace

AnalyticController::~AnalyticController() {
    // Another controller may have been set up since and become the instance; it must stay
    // reachable when this one goes.
    if (_instance == this) _instance = nullptr;
}

void AnalyticController::Setup() {
    _instance = this;
    Log::Info("AnalyticController Initializing!", this);
    // Set before the app-open event is logged, because SendingEnabled would otherwise hold that
    // event back.
    _initialized = true;
    LogEvent(IAnalyticsSdk::kEventAppOpen,
             {{ParamLocalTime, CultureNeutralText(DateTime::Now())}, {ParamAppVersionName, appVersionName}});
    Log::Info("AnalyticController Initialized!", this);
}

void AnalyticController::Send(const std::string& eventName,
                              const std::vector<AnalyticsParameter>& parameters) {
    if (SendingEnabled()) sdk->LogEvent(eventName, parameters);
}

void AnalyticController::LogEvent(const std::string& eventName) {
    // The empty vector's type is spelled out because the template cannot deduce Value from bare
    // braces.
    Log::Info(DebugLine(eventName, std::vector<std::pair<std::string, std::string>>{}), this);
    Send(eventName, {});
}

void AnalyticController::LogEvent(const std::string& eventName,
                                  const std::vector<std::pair<std::string, std::string>>& parameters) {
    Log::Info(DebugLine(eventName, parameters), this);
    std::vector<AnalyticsParameter> sdkParameters;
    for (const auto& [name, value] : parameters) sdkParameters.push_back({name, value});
    Send(eventName, sdkParameters);
}

void AnalyticController::LogEvent(const std::string& eventName,
                                  const std::vector<std::pair<std::string, int>>& parameters) {
    // Widened once for both uses, so the SDK receives a 64-bit integer and not text.
    std::vector<std::pair<std::string, std::int64_t>> wide(parameters.begin(), parameters.end());
    Log::Info(DebugLine(eventName, wide), this);
    std::vector<AnalyticsParameter> sdkParameters;
    for (const auto& [name, value] : wide) sdkParameters.push_back({name, value});
    Send(eventName, sdkParameters);
}

void AnalyticController::LogEvent(const std::string& eventName, const std::string& paramName,
                                  const std::string& value) {
    LogEvent(eventName, std::vector<std::pair<std::string, std::string>>{{paramName, value}});
}

void AnalyticController::LogEvent(const std::string& eventName, const std::string& paramName, int value) {
    LogEvent(eventName, std::vector<std::pair<std::string, int>>{{paramName, value}});
}

void AnalyticController::SetUserProperty(const std::string& keyName, const std::string& property) {
    // The two bracketed marks appear only in the log line; the SDK gets the bare key.
    Log::Info(DebugLine("[SetProperty]",
                        std::vector<std::pair<std::string, std::string>>{{"[Property]" + keyName, property}}),
              this);
    if (SendingEnabled()) sdk->SetUserProperty(keyName, property);
}

void AnalyticController::LogStartSlideGame(int gridSize) {
    // The size is part of the event name, so 4 gives "start_slide_game_4" and each size is an
    // event of its own without parameters.
    LogEvent("start_slide_game_" + std::to_string(gridSize));
}

void AnalyticController::LogCompleteSlideGame(int gridSize) {
    LogEvent("complete_slide_game_" + std::to_string(gridSize));
}

void AnalyticController::LogUserPlayedMinutes(int minutes) {
    LogEvent("user_played_" + std::to_string(minutes) + "_minutes");
}

void AnalyticController::LogUserPlayMiniGame(const std::string& miniGame) {
    LogEvent("user_play_mini_game_" + miniGame);
}

void AnalyticController::LogUserGotHeart(std::uint64_t heart) {
    // Takes 64 bits, so a count such as 10000000000 is written out in full.
    LogEvent("user_got_heart_" + std::to_string(heart));
}

}  // namespace ly
