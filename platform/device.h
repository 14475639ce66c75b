#pragma once
// Facts about the device the game runs on. The desktop host fills them at start (a hashed machine
// id, the OS text, language and region from LANG, the build version); headless runs keep the
// fixed values below, and tests set their own.

#include <string>

namespace ly {

struct DeviceFacts {
    std::string deviceUniqueIdentifier = "headless-device";
    std::string deviceModel = "Headless";
    std::string operatingSystem = "Headless";
    std::string systemLanguage = "English";    // the language's English name
    std::string languageCode = "en";           // ISO 639-1
    std::string region = "US";                 // ISO 3166-1 alpha-2
    std::string regionName = "United States";  // the region's English name
    std::string productName = "Linkyard";
    std::string platformName = "Headless";  // the running platform, as web requests name it
    std::string appVersion = "0.1.0";
    std::string packageIdentifier = "com.linkyard.game";
};

class Device {
public:
    static const DeviceFacts& Facts() { return _facts; }
    static void SetFacts(DeviceFacts facts) { _facts = std::move(facts); }
    static void ResetFacts() { _facts = DeviceFacts{}; }

    // Language code and region from a locale string such as "de_AT.UTF-8" (region "" when absent).
    static void ParseLocale(const std::string& locale, std::string& languageCode, std::string& region);
    // English name of an ISO 639-1 code ("de" → "German"), "Unknown" for codes it does not know.
    static std::string LanguageName(const std::string& code);

private:
    static inline DeviceFacts _facts;
};

}  // namespace ly
