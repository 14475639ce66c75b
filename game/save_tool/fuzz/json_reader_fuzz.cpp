// Feeds arbitrary text to the JSON store reader. It must either reject it or give a store that
// writes and reads back unchanged in both formats; it must never crash or hang.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "game/save_tool/fuzz/fuzz_checks.h"
#include "foundation/save/json_format.h"
#include "foundation/save/nrbf_reader.h"
#include "foundation/save/nrbf_writer.h"
#include "foundation/save/save_test_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<ly::DataDict> store;
    try {
        store = ly::ReadJsonStore(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    ly::fuzz::ReadAsTheGame(*store);
    ly::fuzz::ExpectSameEntries(*store, *ly::ReadJsonStore(ly::WriteJsonStore(*store)));
    ly::fuzz::ExpectSameEntries(*store, *ly::ReadNrbfStore(ly::WriteNrbfStore(*store)));
    return 0;
}
