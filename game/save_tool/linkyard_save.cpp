// linkyard-save: looks into and writes save files for players, support and tests.
//     linkyard-save [--json] dump FILE    prints the store's entries as JSON, every value with its kind
//     linkyard-save [--json] write FILE   reads such a JSON document on standard input and writes FILE
// FILE is a binary store unless --json selects the JSON store. Exit status: 0 done, 1 the file or
// the input cannot be used (with a message), 2 wrong arguments.

#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/save/json_format.h"
#include "foundation/save/nrbf_reader.h"
#include "foundation/save/nrbf_writer.h"
#include "platform/file_system.h"

namespace {

constexpr std::size_t kMaxFileBytes = 16 << 20;
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

int Fail(const std::string& message) {
    std::cerr << "linkyard-save: " << message << "\n";
    return 1;
}

int Usage() {
    std::cerr << "usage: linkyard-save [--json] dump FILE\n"
                 "       linkyard-save [--json] write FILE < document.json\n";
    return 2;
}

int Dump(const std::string& path, bool json) {
    std::string bytes;
    try {
        bytes = ly::ReadWholeFile(path, kMaxFileBytes);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    std::unique_ptr<ly::DataDict> data;
    try {
        // An empty binary file is the store of a fresh install.
        data = json            ? ly::ReadJsonStore(bytes)
               : bytes.empty() ? std::make_unique<ly::DataDict>()
                               : ly::ReadNrbfStore(bytes);
    } catch (const std::exception& error) {
        return Fail(path + " is damaged or not a save file: " + error.what());
    }
    std::cout << ly::WriteJsonStore(*data);
    return std::cout.flush() ? 0 : Fail("cannot write to standard output");
}

int Write(const std::string& path, bool json) {
    std::string text(std::istreambuf_iterator<char>(std::cin), {});
    std::unique_ptr<ly::DataDict> data;
    try {
        data = ly::ReadJsonStore(text);
    } catch (const std::exception& error) {
        return Fail(std::string("standard input is not a save document: ") + error.what());
    }
    try {
        ly::ReplaceFile(path, json ? kByteOrderMark + ly::WriteJsonStore(*data) : ly::WriteNrbfStore(*data));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool json = !args.empty() && args[0] == "--json";
    if (json) args.erase(args.begin());
    if (args.size() != 2) return Usage();
    if (args[0] == "dump") return Dump(args[1], json);
    if (args[0] == "write") return Write(args[1], json);
    return Usage();
}
