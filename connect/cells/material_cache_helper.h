#pragma once
// One material per tile picture, copied from a template on first use, so every tile of a picture
// shares one material and the renderer can batch them. Materials live as long as the asset.

#include <map>
#include <memory>

#include "platform/engine/asset.h"
#include "platform/engine/material.h"
#include "platform/engine/sprite.h"

namespace ly {

class MaterialCacheHelper : public Asset {
public:
    static constexpr const char* kMainTexture = "_MainTex1";

    // The material the copies start from; its shader reads "_MainTex1" and "_Brightness".
    Material* template_ = nullptr;  // "template" is a keyword

    Material* GetMaterial(Sprite* picture);

private:
    Material _fallbackTemplate;
    std::map<Sprite*, std::unique_ptr<Material>> _dictionary;
};

}  // namespace ly
