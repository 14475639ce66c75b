#pragma once
// Configuration assets: shared services and data that live for the whole process (stores, saved
// values, event assets, data lists). The composition registers them once by name; components
// reference them with plain pointers because they outlive every scene.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/object.h"

namespace ly {

class Asset : public Object {
public:
    ~Asset() override = default;
};

class AssetRegistry {
public:
    // Creates an asset of type T under `name`, or returns the one registered there already.
    template <typename T, typename... Args>
    static T& Create(const std::string& name, Args&&... args) {
        auto& all = All();
        auto it = all.find(name);
        if (it != all.end()) {
            auto* existing = dynamic_cast<T*>(it->second.get());
            if (!existing) throw std::logic_error("asset '" + name + "' has another type");
            return *existing;
        }
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        asset->SetName(name);
        T& ref = *asset;
        all.emplace(name, std::move(asset));
        return ref;
    }

    // The asset under `name` if it is a T, else nullptr.
    template <typename T>
    static T* Find(const std::string& name) {
        auto it = All().find(name);
        return it == All().end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }

    // Drops every asset; tests call this between cases.
    static void Clear() { All().clear(); }

private:
    static std::map<std::string, std::unique_ptr<Asset>>& All() {
        static std::map<std::string, std::unique_ptr<Asset>> assets;
        return assets;
    }
};

}  // namespace ly
