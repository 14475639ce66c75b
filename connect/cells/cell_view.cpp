/*
 * Turns a skin and an icon index into the picture on the renderer. Either setter stores its value
 * and refreshes, and nothing is drawn until a skin is there, so the two may come in any order. The
 * material comes from a shared cache, while the highlight is written to the renderer alone. Unset
 * parts are skipped.
 */
#include "connect/cells/cell_view.h"

#include "platform/engine/transform.h"

namespace ly {

Vector3 CellView::WorldPosition() const { return Component::GetTransform().Position(); }

void CellView::SetHighLight(bool active) {
    if (!meshRenderer) return;
    const MatSetting& setting = active ? highLightMatSetting : defaultMatSetting;
    meshRenderer->SetFloat(ShaderNames::kBrightness, setting.brightnessFactor);
}

bool CellView::ShowingHint() const { return hintView && hintView->ActiveSelf(); }

void CellView::SetShowingHint(bool showing) {
    if (hintView) hintView->SetActive(showing);
}

void CellView::SetIconIndex(int index) {
    _iconIndex = index;
    RefreshPicture();
}

void CellView::SetSkin(IShopItem* skin) {
    _skin = skin;
    RefreshPicture();
}

void CellView::SetIsSpecial(bool special) {
    _isSpecial = special;
    if (specialView) specialView->SetActive(special);
}

void CellView::SetVisible(bool visible) {
    if (view) view->SetActive(visible);
}

void CellView::RefreshPicture() {
    if (!_skin) return;
    // Stored even when null, so the reported picture can be empty while the renderer keeps its
    // last one.
    iconTexture = _skin->GetTextureByIndex(_iconIndex);
    UpdateView(iconTexture);
}

void CellView::UpdateView(Sprite* icon) {
    if (!meshRenderer || !icon || !materialCacheHelper) return;
    meshRenderer->sharedMaterial = materialCacheHelper->GetMaterial(icon);
    // Our renderers draw the renderer's own sprite; keep it the material's picture.
    meshRenderer->sprite = icon;
}

}  // namespace ly
