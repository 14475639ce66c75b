#include "shell/text/system_language.h"

#include <array>
#include <utility>

#include "platform/device.h"

namespace ly {

namespace {
constexpr std::array<std::pair<SystemLanguage, const char*>, 4> kNames{{
    {SystemLanguage::English, "English"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
}};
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
