#pragma once
// One numbered tile of the 2048 game, pooled. Its number picks its colours from a table by the
// number's power of two (wrapping round the table); the gray factor greys it out for the game-over
// effect. Its grid position is its local position rounded, so it is defined while it slides.

#include <string>
#include <vector>

#include "foundation/pool/obj_pooler.h"
#include "platform/engine/asset.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/animator.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/label.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace ly::Merge2048 {

struct ColorData {
    Color textColor;
    Color backgroundColor;
};

class TileView : public ObjPooler {
public:
    Hook<> triggerAnimFadeIn;
    Hook<> triggerAnimMerge;
    Hook<std::string> actionSetString;
    SpriteRenderer* meshRenderer = nullptr;
    Hook<Color> actionSetTextColor;
    std::vector<ColorData> listColorData;

    int Number() const { return _number; }
    void SetNumber(int value);
    float GrayFactor() const { return _grayFactor; }
    void SetGrayFactor(float value);
    Vector2Int GridPosition() const;
    void SetGridPosition(Vector2Int p);
    Vector3 LocalPosition() const { return GetTransform().LocalPosition(); }
    void SetLocalPosition(Vector3 p) { GetTransform().SetLocalPosition(p); }

    void PlayAnimFadeIn() { triggerAnimFadeIn.Invoke(); }
    void PlayAnimMerge() { triggerAnimMerge.Invoke(); }

private:
    int _number = 0;
    float _grayFactor = 0;
};

}  // namespace ly::Merge2048
