#pragma once
// IShopItem: a tile skin as the tiles need it, an ordered set of pictures picked by icon index.

#include <string>

#include "platform/engine/sprite.h"

namespace ly {

class IShopItem {
public:
    virtual ~IShopItem() = default;
    virtual bool Unlocked() = 0;
    virtual std::string Id() const = 0;
    // Picture number index mod the picture count; nullptr (and an error line) for a skin with none.
    virtual Sprite* GetTextureByIndex(int index) = 0;
};

}  // namespace ly
