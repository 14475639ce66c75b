#pragma once
// A text the player reads, in every language it was translated to. Lookup falls back to the
// default language, then to whatever entry comes first.

#include <string>
#include <vector>

#include "platform/engine/asset.h"
#include "shell/text/system_language.h"

namespace ly {

struct TextInLanguage {
    SystemLanguage language = SystemLanguage::English;
    std::string text;
};

class TextLocalizeData : public Asset {
public:
    std::vector<TextInLanguage> data;
    SystemLanguage defaultLanguage = SystemLanguage::English;

    // The text for the device's language.
    std::string GetText() const { return GetText(DeviceSystemLanguage()); }
    // Empty when there are no entries at all.
    std::string GetText(SystemLanguage language) const;
};

}  // namespace ly
