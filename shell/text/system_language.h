#pragma once
// The languages the game's texts come in, named as the device names them. Any other device
// language reads as Unknown and gets each text's default language.

#include <optional>
#include <string>

namespace ly {

enum class SystemLanguage { English, French, Spanish, Vietnamese, Unknown };

// "Vietnamese" → Vietnamese; nothing for a name the game has no texts in.
std::optional<SystemLanguage> SystemLanguageFromName(const std::string& name);
std::string SystemLanguageName(SystemLanguage language);
// The device's system language (from the device facts).
SystemLanguage DeviceSystemLanguage();

}  // namespace ly
