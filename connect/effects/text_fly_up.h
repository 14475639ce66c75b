#pragma once
// Floating texts ("+10" over where something was earned): TextFlyUpGenerator hands out pooled
// TextFlyUpViews under itself; each rises by its template's animation and goes back to the pool
// after its lifetime.

#include <string>

#include "foundation/pool/pooler.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/label.h"
#include "platform/engine/math.h"
#include "platform/engine/prefab.h"
#include "platform/engine/routine.h"

namespace ly {

class TextFlyUpView : public ObjPooler {
public:
    static constexpr float kLifetime = 3;
    Label* textView = nullptr;

    // Shows `text` at `worldPosition` (a screen point on a canvas, see effect_position.h).
    void Setup(const std::string& text, Vector3 worldPosition);

private:
    Routine IeReturnToPool();
    RoutineId _life = 0;
};

class TextFlyUpGenerator : public Component {
public:
    const Template* template_ = nullptr;  // a TextFlyUpView ("template" is a keyword)

    TextFlyUpView* Generate(const std::string& s, Vector3 worldPosition);

private:
    std::unique_ptr<Pooler> _pooler;
};

}  // namespace ly
