#pragma once
// Turns the text content (one JSON file per language: {"language": "French", "texts": {id: text}})
// into one TextLocalizeData asset per text id, English entry first. Composition loads the folder
// once at start; features are given the assets by id.

#include <string>

#include "shell/text/text_localize_data.h"

namespace ly {

class LocalizedTexts {
public:
    // Reads every *.json in `folder`; returns the number of text ids registered. A file that cannot
    // be read, or is for a language the game does not know, is logged and skipped.
    static int Load(const std::string& folder);
    // The text registered under `id`, or nullptr (with a warning) when the content has no such id.
    static TextLocalizeData* Find(const std::string& id);
    static std::string AssetName(const std::string& id) { return "Text/" + id; }
};

}  // namespace ly
