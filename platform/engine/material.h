#pragma once
// Named shader values ("_Brightness", "_GrayAmount") as renderers read them: a Material asset holds
// the shared values, and each renderer may override any of them for itself alone, so tiles of one
// picture keep sharing one material while one of them is highlighted. A material may also carry
// named pictures ("_MainTex1").

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/sprite.h"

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

    void SetTexture(const std::string& name, Sprite* picture) { _textures[name] = picture; }
    Sprite* GetTexture(const std::string& name) const;
    // A separate material with the same values and pictures.
    std::unique_ptr<Material> Copy() const;

private:
    std::map<std::string, Sprite*> _textures;
};

namespace ShaderNames {
inline constexpr const char* kBrightness = "_Brightness";
inline constexpr const char* kGrayAmount = "_GrayAmount";
}  // namespace ShaderNames

}  // namespace ly
