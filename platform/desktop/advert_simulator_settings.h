#pragma once
// How the desktop's advert simulator behaves: how long a load takes, how often it is filled or
// fails and how long a rewarded advert counts down. Content keeps the values.

#include <string>

namespace ly {

struct AdvertSimulatorSettings {
    float loadDelaySeconds = 1.5f;
    float fillRate = 0.9f;      // of the loads that do not fail, the share that get an advert
    float failureRate = 0.05f;  // share of loads that fail with a network error
    float countdownSeconds = 15;
};

// Reads the settings from a JSON file; what is missing or unreadable keeps its default, with a
// warning. Rates are clamped to [0, 1], times to at least 0.
AdvertSimulatorSettings LoadAdvertSimulatorSettings(const std::string& path);

}  // namespace ly
