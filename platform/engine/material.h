#pragma once
// Named shader values ("_Brightness", "_GrayAmount") as renderers read them: a Material asset holds
// the shared values, and each renderer may override any of them for itself alone, so tiles of one
// picture keep sharing one material while one of them is highlighted.

#include <map>
#include <optional>
#include <string>

#include "platform/engine/asset.h"

namespace ly {

class ShaderValues {
public:
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    std::optional<float> FindFloat(const std::string& name) const;
    bool HasFloat(const std::string& name) const { return _floats.count(name) != 0; }
    void Remove(const std::string& name) { _floats.erase(name); }
    const std::map<std::string, float>& Floats() const { return _floats; }

private:
    std::map<std::string, float> _floats;
};

class Material : public Asset {
public:
    ShaderValues values;
};

namespace ShaderNames {
inline constexpr const char* kBrightness = "_Brightness";
inline constexpr const char* kGrayAmount = "_GrayAmount";
}  // namespace ShaderNames

}  // namespace ly
