/*
 * Splits locale strings into language and region codes, and names languages in English.
 * LanguageName looks its code up exactly as given, so it expects the lower case that ParseLocale
 * produces; the empty code that "C" leaves behind is not in the table and gives "Unknown".
 */
#include "platform/device.h"

#include <cctype>
#include <map>

namespace ly {

void Device::ParseLocale(const std::string& locale, std::string& languageCode, std::string& region) {
    // language[_REGION][.encoding][@modifier]; "C" and "POSIX" name no language.
    std::string base = locale.substr(0, locale.find_first_of(".@"));
    // "de_AT.UTF-8" has been cut to "de_AT", so the separator is at 2 and the parts are "de" and
    // "AT"; "de-AT" splits the same way.
    auto sep = base.find_first_of("_-");
    languageCode = base.substr(0, sep);
    // Without a separator, npos + 1 would wrap to 0 and make the whole string the region, so that
    // case is handled first.
    region = sep == std::string::npos ? "" : base.substr(sep + 1);
    // std::tolower needs a value in unsigned char range, and a plain char may be negative.
    for (auto& ch : languageCode) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (auto& ch : region) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (languageCode == "c" || languageCode == "posix") languageCode.clear();
}

std::string Device::LanguageName(const std::string& code) {
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},   {"cs", "Czech"},
        {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},   {"et", "Estonian"},
        {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},    {"de", "German"},
        {"el", "Greek"},         {"he", "Hebrew"},        {"hu", "Hungarian"}, {"is", "Icelandic"},
        {"id", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},  {"ko", "Korean"},
        {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"nb", "Norwegian"}, {"no", "Norwegian"},
        {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},
        {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},
        {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},
        {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"hi", "Hindi"}};
    auto it = names.find(code);
    return it == names.end() ? "Unknown" : it->second;
}

}  // namespace ly
