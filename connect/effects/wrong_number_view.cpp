#include "connect/effects/wrong_number_view.h"

namespace ly {

void WrongNumberView::Setup(const std::string& text, Vector3 lineP1, Vector3 lineP2) {
    Vector3 d = (lineP2 - lineP1).Normalized();
    // The number faces the camera along +z; side = d x (-forward) turns d a quarter to the left.
    Vector3 back{0, 0, -1};
    Vector3 side{d.y * back.z - d.z * back.y, d.z * back.x - d.x * back.z, d.x * back.y - d.y * back.x};
    if (textMesh) textMesh->SetText(text);
    GetTransform().SetPosition((lineP1 + lineP2) / 2 + side * offsetDistance);
    Active();
}

}  // namespace ly
