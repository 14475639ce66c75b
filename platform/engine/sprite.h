#pragma once
// Sprite: a picture asset, a file under the assets folder with its pixel size, how many pixels make
// one world unit and the pivot (0..1 from the bottom-left) it is drawn around. A sprite with no file
// is a plain rectangle of its renderer's colour. The border marks a nine-slice frame in pixels.

#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/math.h"

namespace ly {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite : public Asset {
public:
    std::string path;  // relative to the assets folder; empty for a plain rectangle
    Vector2 pixelSize{100, 100};
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;

    // Size in world units.
    Vector2 WorldSize() const { return pixelSize / pixelsPerUnit; }
    bool IsPlain() const { return path.empty(); }

    // The sprite for a picture file, made once per path; its size comes from the PNG header
    // (a missing file logs a warning and keeps the 100x100 default, so layout still works).
    static Sprite* Load(const std::string& path);
    // A plain rectangle of the given pixel size, made once per size.
    static Sprite* Plain(Vector2 pixelSize = {100, 100});
};

}  // namespace ly
