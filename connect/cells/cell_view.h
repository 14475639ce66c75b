#pragma once
// CellView: one tile of a board template. Its picture comes from its skin and icon index; tiles of
// one picture share one material, and the highlight is a per-renderer brightness override.

#include "connect/cells/i_cell_view.h"
#include "connect/cells/mat_setting.h"
#include "connect/cells/material_cache_helper.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite_renderer.h"

namespace ly {

class CellView : public Component, public ICellView {
public:
    MatSetting defaultMatSetting;
    MatSetting highLightMatSetting;
    MaterialCacheHelper* materialCacheHelper = nullptr;
    SpriteRenderer* meshRenderer = nullptr;
    Sprite* iconTexture = nullptr;
    GameObject* hintView = nullptr;
    GameObject* specialView = nullptr;
    GameObject* view = nullptr;

    Vector3 WorldPosition() const override;
    void SetHighLight(bool active) override;
    bool ShowingHint() const override;
    void SetShowingHint(bool showing) override;
    void Hide() override { Owner().SetActive(false); }
    void Show() override { Owner().SetActive(true); }
    bool Showing() const override { return Owner().ActiveSelf(); }
    Sprite* TargetTexture() const override { return iconTexture; }
    Transform& GetTransform() override { return Component::GetTransform(); }
    int IconIndex() const override { return _iconIndex; }
    void SetIconIndex(int index) override;
    IShopItem* Skin() const override { return _skin; }
    void SetSkin(IShopItem* skin) override;
    bool IsSpecial() const override { return _isSpecial; }
    void SetIsSpecial(bool special) override;
    void SetVisible(bool visible) override;

    void UpdateView(Sprite* icon);

private:
    void RefreshPicture();

    int _iconIndex = 0;
    IShopItem* _skin = nullptr;
    bool _isSpecial = false;
};

}  // namespace ly
