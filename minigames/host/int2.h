#pragma once
// Int2: a grid position as the mini-games save it, two ints converting field for field to and from
// the engine's grid square.

#include "foundation/save/saved_record.h"
#include "platform/engine/math.h"

namespace ly {

struct Int2 : SavedRecordOf<Int2> {
    static constexpr const char* SavedName = "GameComponents.MiniGames.Int2";
    int x = 0;
    int y = 0;

    Int2() = default;
    Int2(int x_, int y_) : x(x_), y(y_) {}
    explicit Int2(Vector2Int v) : x(v.x), y(v.y) {}
    Vector2Int ToVector() const { return {x, y}; }

    static void DeclareFields(FieldList<Int2>& f) { f.Add("x", &Int2::x).Add("y", &Int2::y); }
};

}  // namespace ly
