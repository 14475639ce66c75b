/*
 * Loads a store from its JSON file and writes it back. A missing or unreadable file yields an
 * empty store, but only an unreadable one is noted as damaged.
 */
#include "foundation/save/json_data_storage.h"

#include <exception>
#include <filesystem>

#include "foundation/save/json_format.h"
#include "platform/engine/log.h"
#include "platform/file_system.h"

namespace ly {
namespace {
constexpr std::size_t kMaxFileBytes = 64 << 20;
}

std::unique_ptr<DataDict> JsonDataStorage::GetDataFromFile(const std::string& filePath) {
    if (!std::filesystem::exists(filePath)) {
        Log::Info("Json Loaded Default Data!", this);
        return std::make_unique<DataDict>();
    }
    try {
        auto data = ReadJsonStore(ReadWholeFile(filePath, kMaxFileBytes));
        Log::Info("Json Loaded Data:" + filePath, this);
        return data;
    } catch (const std::exception& error) {
        // A std::exception from reading or parsing ends here, and control falls through to the
        // empty store.
        NoteDamagedFile(filePath, error.what());
    }
    Log::Info("Json Loaded Default Data!", this);
    return std::make_unique<DataDict>();
}

void JsonDataStorage::WriteAllDataToFile(const std::string& filePath, const DataDict& currentData) {
    // ReadJsonStore strips this mark again.
    ReplaceWith(filePath, "\xEF\xBB\xBF" + WriteJsonStore(currentData));
}

}  // namespace ly
