/*
 * Drops hearts or gold at a random sideways offset from the point, and does nothing without a yard
 * or a point.
 */
#include "pets/behaviour/vip_medal_view.h"
#include "platform/engine.h"

namespace ly {

void VipMedalView::GenerateHeart(int value) {
    IPetAreaView* yard = petAreaViewInstance ? petAreaViewInstance->Instance() : nullptr;
    if (!yard || !heartGeneratePoint) return;
    Vector3 position = heartGeneratePoint->Position();
    position.x += Random::Range(-distanceGenerate, distanceGenerate);
    // A value of 2 gives 2 hearts or 50 gold.
    if (Random::Value() >= 0.5f)
        yard->GenerateHeart(value, position);
    else
        yard->GenerateGold(value * 25.0, position);
}

}  // namespace ly
