#pragma once
// WrongNumberView: the pooled number beside one segment of the red line, set off to the left of the
// segment's direction so that numbers of a path that turns back do not sit on each other.

#include <string>

#include "foundation/pool/obj_pooler.h"
#include "platform/engine/label.h"
#include "platform/engine/math.h"

namespace ly {

class WrongNumberView : public ObjPooler {
public:
    Label* textMesh = nullptr;
    float offsetDistance = 0.3f;  // world units from the segment's middle

    void Setup(const std::string& text, Vector3 lineP1, Vector3 lineP2);
};

}  // namespace ly
