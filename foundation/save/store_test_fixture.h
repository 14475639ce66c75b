#pragma once
// For tests of the file-backed stores: a headless host with its own data folder, stores over one
// file in it, the captured log and helpers to look at the file itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/save/binary_data_storage.h"
#include "foundation/save/json_data_storage.h"
#include "platform/engine/asset.h"
#include "platform/engine/log.h"
#include "platform/headless/headless_host.h"

namespace ly {

template <typename Store>
class StoreFixture : public ::testing::Test {
protected:
    // A new store asset over the save file, as the next run of the app would have.
    Store& NewStore() {
        auto& store = AssetRegistry::Create<Store>("store" + std::to_string(++_made));
        store.fileName = "save.dat";
        return store;
    }
    std::string Path() const { return (std::filesystem::path(host.DataDir()) / "save.dat").string(); }
    bool FileExists() const { return std::filesystem::exists(Path()); }
    std::string FileBytes(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::string FileBytes() const { return FileBytes(Path()); }
    void WriteFile(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }
    // Files beside the save file whose names start with "save.dat.damaged-".
    std::vector<std::string> DamagedCopies() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(host.DataDir()))
            if (entry.path().filename().string().starts_with("save.dat.damaged-"))
                found.push_back(entry.path().string());
        return found;
    }

    HeadlessHost host;
    LogCapture log;

private:
    int _made = 0;
};

}  // namespace ly
