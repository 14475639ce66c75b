/*
 * Turns a JSON file into simulator settings in two passes: values present in the file are copied
 * over the defaults, then out-of-range numbers are pulled back into range.
 */
#include "platform/desktop/advert_simulator_settings.h"

#include <algorithm>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/json.h"

namespace ly {
namespace {

// A missing key leaves `into` untouched; a value of the wrong type makes get throw.
template <typename T>
void Read(const Json& from, const char* key, T& into) {
    if (auto it = from.find(key); it != from.end()) into = it->get<T>();
}

}  // namespace

AdvertSimulatorSettings LoadAdvertSimulatorSettings(const std::string& path) {
    AdvertSimulatorSettings settings;
    std::ifstream file(path);
    Json json = Json::parse(file, nullptr, false);
    if (!file || json.is_discarded() || !json.is_object()) {
        Log::Warning("Advert simulator settings unreadable, using defaults: " + path);
        return settings;
    }
    try {
        Read(json, "loadDelaySeconds", settings.loadDelaySeconds);
        Read(json, "fillRate", settings.fillRate);
        Read(json, "failureRate", settings.failureRate);
        Read(json, "countdownSeconds", settings.countdownSeconds);
    } catch (const Json::exception& e) {
        Log::Warning("Advert simulator settings: " + std::string(e.what()));
        // Fresh defaults, because `settings` may be half filled: with a delay of 3 and a fill rate
        // of "most", the 3 is already stored when the second read throws.
        return AdvertSimulatorSettings{};
    }
    settings.loadDelaySeconds = std::max(0.f, settings.loadDelaySeconds);
    settings.countdownSeconds = std::max(0.f, settings.countdownSeconds);
    settings.fillRate = std::clamp(settings.fillRate, 0.f, 1.f);
    settings.failureRate = std::clamp(settings.failureRate, 0.f, 1.f);
    return settings;
}

}  // namespace ly
