#pragma once
// The device languages the game can hold texts for, named as the device names them (the English
// name of the language). A text file may serve any of them; a device language outside the list
// reads as Unknown and gets each text's default language.

#include <optional>
#include <string>

namespace ly {

// One list gives both the enum and the names.
// clang-format off
#define LY_SYSTEM_LANGUAGES(X)                                                                          \
    X(Afrikaans) X(Arabic) X(Basque) X(Belarusian) X(Bulgarian) X(Catalan) X(Chinese) X(Czech) X(Danish) \
    X(Dutch) X(English) X(Estonian) X(Faroese) X(Finnish) X(French) X(German) X(Greek) X(Hebrew)         \
    X(Hungarian) X(Icelandic) X(Indonesian) X(Italian) X(Japanese) X(Korean) X(Latvian) X(Lithuanian)   \
    X(Norwegian) X(Polish) X(Portuguese) X(Romanian) X(Russian) X(SerboCroatian) X(Slovak) X(Slovenian) \
    X(Spanish) X(Swedish) X(Thai) X(Turkish) X(Ukrainian) X(Vietnamese) X(Hindi)
// clang-format on

#define LY_SYSTEM_LANGUAGE_ENUMERATOR(name) name,
enum class SystemLanguage { LY_SYSTEM_LANGUAGES(LY_SYSTEM_LANGUAGE_ENUMERATOR) Unknown };
#undef LY_SYSTEM_LANGUAGE_ENUMERATOR

// "Vietnamese" → Vietnamese; nothing for a name outside the list.
std::optional<SystemLanguage> SystemLanguageFromName(const std::string& name);
std::string SystemLanguageName(SystemLanguage language);
// The device's system language (from the device facts).
SystemLanguage DeviceSystemLanguage();

}  // namespace ly
