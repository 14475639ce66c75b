// Feeds arbitrary bytes to the binary store reader. It must either reject them or give a store that
// writes and reads back unchanged; it must never crash, hang or allocate without bound.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "game/save_tool/fuzz/fuzz_checks.h"
#include "foundation/save/nrbf_reader.h"
#include "foundation/save/nrbf_writer.h"
#include "foundation/save/save_test_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<ly::DataDict> store;
    try {
        store = ly::ReadNrbfStore(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    ly::fuzz::ReadAsTheGame(*store);
    auto again = ly::ReadNrbfStore(ly::WriteNrbfStore(*store));
    ly::fuzz::ExpectSameEntries(*store, *again);
    return 0;
}
