/*
 * Turns a file into a DataDict and back through the NRBF reader and writer. A read that fails for
 * any standard exception is noted as damage and yields an empty dictionary, so callers get a
 * dictionary rather than an exception.
 */
#include "foundation/save/binary_data_storage.h"

#include <exception>

#include "foundation/save/nrbf_reader.h"
#include "foundation/save/nrbf_writer.h"
#include "platform/engine/log.h"
#include "platform/file_system.h"

namespace ly {
namespace {
// 16 << 20 is 16 * 1,048,576 = 16,777,216 bytes.
constexpr std::size_t kMaxFileBytes = 16 << 20;
}

std::unique_ptr<DataDict> BinaryDataStorage::GetDataFromFile(const std::string& filePath) {
    std::string bytes;
    try {
        TouchFile(filePath);
        bytes = ReadWholeFile(filePath, kMaxFileBytes);
        // An empty file is a fresh install, not damage.
        if (!bytes.empty()) {
            auto data = ReadNrbfStore(bytes);
            Log::Info("Loaded Data:" + filePath, this);
            return data;
        }
    } catch (const std::exception& error) {
        // Control falls through to the empty dictionary below, the same result an empty file
        // gives.
        NoteDamagedFile(filePath, error.what());
    }
    Log::Info("Loaded Default Data!", this);
    return std::make_unique<DataDict>();
}

void BinaryDataStorage::WriteAllDataToFile(const std::string& filePath, const DataDict& currentData) {
    ReplaceWith(filePath, WriteNrbfStore(currentData));
}

}  // namespace ly
