#pragma once
// Label: a line (or wrapped lines) of text. In the world it is drawn at its object's position, one
// font pixel being `characterSize` world units; under a canvas it is laid out in its rectangle (or
// around its pivot when it has none), one font pixel per canvas unit. Not a raycast target unless
// asked. The renderer measures text; headless code can only estimate it.

#include <string>

#include "platform/engine/graphic.h"

namespace ly {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 36;
    bool bold = false;
    std::string font;  // file under the assets folder; empty: the default face
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = false;         // wrap at the rectangle's width (canvas only)
    bool shrinkToFit = false;  // scale down to fit the rectangle's width (canvas only)
    // Labels that fit with the same group name shrink together, to the smallest scale any of them
    // needs, so the texts of one role in a list read at one size.
    std::string sizeGroup;
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 2;       // font pixels
    int sortingOrder = 0;         // world labels only
    float characterSize = 0.01f;  // world units per font pixel (world labels only)

    void SetText(std::string value) { text = std::move(value); }
    const std::string& Text() const { return text; }

    // The default face and its bold cut, under the assets folder.
    static const char* DefaultFont(bool bold);
    // Horizontal (0 left, 0.5 centre, 1 right) and vertical (0 bottom .. 1 top) anchor of the text.
    static Vector2 AlignmentAnchor(TextAlignment alignment);
};

}  // namespace ly
