/*
 * Hands the points to the renderer before turning the object on; hiding leaves them there.
 */
#include "connect/effects/green_line_view.h"

namespace ly {

void GreenLineView::Show(const std::vector<Vector3>& points) {
    if (lineRenderer) lineRenderer->SetPositions(points);
    Owner().SetActive(true);
}

void GreenLineView::Hide() { Owner().SetActive(false); }

}  // namespace ly
