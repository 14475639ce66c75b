#pragma once
// For tests of code over saved values: a headless scene, an in-memory store and saved values on it.
// Assets outlive the scene, as in the game: they are cleared only after the host has torn it down.

#include <string>

#include "foundation/saved/fake_data_storage.h"
#include "platform/headless/headless_host.h"

namespace ly {

class SavedSceneFixture {
public:
    // A saved value of kind S on the fake store under `key`.
    template <typename S>
    S& MakeSaved(const std::string& key, decltype(S().defaultValue) defaultValue = {}) {
        auto& saved = AssetRegistry::Create<S>(key + "#" + std::to_string(++_made));
        saved.sourceData.objTarget = &store;
        saved.dataKey = key;
        saved.defaultValue = defaultValue;
        return saved;
    }

private:
    int _made = 0;

public:
    HeadlessHost host;
    FakeDataStorage& store = AssetRegistry::Create<FakeDataStorage>("store");
};

}  // namespace ly
