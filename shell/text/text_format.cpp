/*
 * Replaces numbered placeholders in its own copy of the text, one value after another.
 */
#include "shell/text/text_format.h"

namespace ly {

std::string FormatText(std::string text, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values) {
        const std::string placeholder = "{" + std::to_string(index++) + "}";
        // The search resumes behind the inserted value, so filling {0} with "{0}" ends instead of
        // looping forever.
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace ly
