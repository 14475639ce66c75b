#pragma once
// One piece of the sliding puzzle, pooled: its number, its crop of the picture, a highlight colour
// for the lowest piece still out of place, and what a tap on it does.

#include <functional>
#include <string>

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

namespace ly::Slide::BoardView {

class TileView : public ObjPooler {
public:
    // The picture, its overlay (may be none) and the piece's crop, normalized with y from the top.
    Hook<Sprite*, Sprite*, Rect> actionSetView;
    Hook<std::string> actionSetText;
    GameObject* numberView = nullptr;
    Animator* anim = nullptr;
    SpriteRenderer* meshRenderer = nullptr;
    Color normalColor = Color::White();
    Color specialColor = Color::FromHex(0xffe082);

    // `rectTex` in texture pixels.
    void Setup(Sprite* tex, Sprite* frontTex, Rect rectTex, int number, Vector3 localPosition);
    void SetActionClick(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void SetActiveNumber(bool active);
    void TriggerClick();
    void PlayAnimFadeIn();
    void SetColor(Color c);
    void SetHighLight(bool isOn) { SetColor(isOn ? specialColor : normalColor); }

    int Number() const { return _number; }
    void SetNumber(int value);
    Vector2Int GridPosition() const;
    Vector3 LocalPosition() const { return GetTransform().LocalPosition(); }
    void SetLocalPosition(Vector3 p) { GetTransform().SetLocalPosition(p); }

private:
    int _number = 0;
    std::function<void()> _onClick;
};

}  // namespace ly::Slide::BoardView
