/*
 * Picks the text for a language from the entries; of two entries in one language, the earlier
 * wins.
 */
#include "shell/text/text_localize_data.h"

namespace ly {

std::string TextLocalizeData::GetText(SystemLanguage language) const {
    // One full pass per language, so the asked one beats the default even when its entry stands
    // later.
    for (const SystemLanguage wanted : {language, defaultLanguage})
        for (auto& entry : data)
            if (entry.language == wanted) return entry.text;
    return data.empty() ? std::string() : data.front().text;
}

}  // namespace ly
