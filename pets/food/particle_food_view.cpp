/*
 * Finds or makes the emitter for a picture, then moves it to the spot and fires it.
 */
#include "pets/food/particle_food_view.h"
#include "platform/engine.h"

namespace ly {

void ParticleFoodView::Emit(Sprite* sprite, int count, Vector3 worldPosition) {
    // For a new sprite the lookup inserts an empty handle, so Get gives null and an emitter is
    // taken from the pool.
    FoodParticleItem* item = _dict[sprite].Get();
    if (!item) {
        item = _pooler.GetObj<FoodParticleItem>(template_, templateParent ? templateParent : &Owner());
        if (!item || !item->ps) {
            Log::Error("The food particle template is missing or has no emitter", this);
            return;
        }
        item->ps->sprite = sprite;
        item->Active();
        _dict[sprite] = item;
    }
    item->GetTransform().SetPosition(worldPosition);
    item->ps->Emit(count);
}

}  // namespace ly
