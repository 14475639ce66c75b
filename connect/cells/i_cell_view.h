#pragma once
// ICellView: one tile of a connect board as the board and its helpers see it. A hidden tile is off
// the board; an invisible one (SetVisible(false)) is still on it, only not drawn.

#include "connect/skins/i_shop_item.h"
#include "platform/engine/math.h"
#include "platform/engine/sprite.h"

namespace ly {

class Transform;

class ICellView {
public:
    virtual ~ICellView() = default;
    virtual Vector3 WorldPosition() const = 0;
    virtual void SetHighLight(bool active) = 0;
    virtual bool ShowingHint() const = 0;
    virtual void SetShowingHint(bool showing) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual bool Showing() const = 0;
    // The picture the tile shows now; two tiles match when these are the same.
    virtual Sprite* TargetTexture() const = 0;
    virtual Transform& GetTransform() = 0;
    virtual int IconIndex() const = 0;
    virtual void SetIconIndex(int index) = 0;
    virtual IShopItem* Skin() const = 0;
    virtual void SetSkin(IShopItem* skin) = 0;
    virtual bool IsSpecial() const = 0;
    virtual void SetIsSpecial(bool special) = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace ly
