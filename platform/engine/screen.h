#pragma once
// The size of the window (or of the headless frame) in pixels; screen points have their origin
// at the bottom-left corner, y upward.

namespace ly {

class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }

private:
    static inline int _width = 720;
    static inline int _height = 1280;
};

}  // namespace ly
