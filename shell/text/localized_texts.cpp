/*
 * Reads a folder of language files, regroups their texts from one set per language to one list per
 * id, and registers an asset for each id. The files are put in order before the regrouping, and
 * that order carries through to the entries of each asset. Unusable files and values are logged
 * and left out while the rest still loads.
 */
#include "shell/text/localized_texts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/log.h"
#include "platform/json.h"

namespace ly {

namespace {

struct LanguageFile {
    SystemLanguage language;
    Json texts;
};

std::optional<LanguageFile> ReadLanguageFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    // The last argument turns parse exceptions off: broken JSON, or a file that could not be
    // opened, gives a discarded value that the next check catches.
    Json document = Json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error("Text file " + path.filename().string() + " is not a JSON object");
        return std::nullopt;
    }
    auto name = document.value("language", std::string());
    auto language = SystemLanguageFromName(name);
    if (!language) {
        Log::Warning("Text file " + path.filename().string() + " is for an unknown language '" + name + "'");
        return std::nullopt;
    }
    auto texts = document.find("texts");
    if (texts == document.end() || !texts->is_object()) {
        Log::Error("Text file " + path.filename().string() + " has no \"texts\" object");
        return std::nullopt;
    }
    return LanguageFile{*language, *texts};
}

// English first (the default language), then the other files in name order.
std::vector<LanguageFile> ReadFolder(const std::string& folder) {
    std::vector<std::filesystem::path> paths;
    // With an error code, a folder that cannot be opened gives an empty loop and a message to log
    // instead of an exception.
    std::error_code error;
    for (auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") paths.push_back(entry.path());
    if (error) Log::Error("Cannot read the text folder " + folder + ": " + error.message());
    // Directory order is unspecified, so sorting gives the same result on each machine.
    std::sort(paths.begin(), paths.end());
    std::vector<LanguageFile> files;
    for (auto& path : paths)
        if (auto file = ReadLanguageFile(path)) files.push_back(std::move(*file));
    // The partition is stable, so the other languages keep their name order: de, en, fr becomes
    // en, de, fr.
    std::stable_partition(files.begin(), files.end(),
                          [](const LanguageFile& f) { return f.language == SystemLanguage::English; });
    return files;
}

}  // namespace

int LocalizedTexts::Load(const std::string& folder) {
    // Texts are gathered from all files first, because an asset is filled once with its entries in
    // all languages.
    std::map<std::string, std::vector<TextInLanguage>> byId;
    for (auto& file : ReadFolder(folder)) {
        for (auto& [id, text] : file.texts.items()) {
            if (!text.is_string()) {
                Log::Warning("Text '" + id + "' of " + SystemLanguageName(file.language) +
                             " is not a string");
                // Drops this one text; the id still gets an asset if another language has a string
                // for it.
                continue;
            }
            // Appending in file order keeps English first. An id without an English text starts
            // with the first language that has it.
            byId[id].push_back({file.language, text.get<std::string>()});
        }
    }
    for (auto& [id, entries] : byId) {
        auto& asset = AssetRegistry::Create<TextLocalizeData>(AssetName(id));
        // Moving the entries out leaves the keys in byId, so the count returned below still holds.
        asset.data = std::move(entries);
        asset.defaultLanguage = SystemLanguage::English;
    }
    return static_cast<int>(byId.size());
}

TextLocalizeData* LocalizedTexts::Find(const std::string& id) {
    auto* text = AssetRegistry::Find<TextLocalizeData>(AssetName(id));
    if (!text) Log::Warning("No text with the id '" + id + "'");
    return text;
}

}  // namespace ly
