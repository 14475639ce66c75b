/*
 * Turns language names into enum values and back by walking one table, built from the same macro
 * list as the enum so that the two cannot drift apart.
 */
#include "shell/text/system_language.h"

#include <array>
#include <utility>

#include "platform/device.h"

namespace ly {

namespace {
#define LY_SYSTEM_LANGUAGE_ENTRY(name) std::pair{SystemLanguage::name, #name},
// Unknown is not in the list and has no row, so its name comes from the fallback in
// SystemLanguageName.
constexpr std::array kNames{LY_SYSTEM_LANGUAGES(LY_SYSTEM_LANGUAGE_ENTRY)};
#undef LY_SYSTEM_LANGUAGE_ENTRY
}  // namespace

std::optional<SystemLanguage> SystemLanguageFromName(const std::string& name) {
    for (auto& [language, text] : kNames)
        if (name == text) return language;
    return std::nullopt;
}

std::string SystemLanguageName(SystemLanguage language) {
    for (auto& [known, text] : kNames)
        if (known == language) return text;
    return "Unknown";
}

SystemLanguage DeviceSystemLanguage() {
    return SystemLanguageFromName(Device::Facts().systemLanguage).value_or(SystemLanguage::Unknown);
}

}  // namespace ly
