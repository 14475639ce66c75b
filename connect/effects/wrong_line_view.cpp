/*
 * Draws a path and sets a pooled number beside each segment, so n points give n - 1 numbers.
 */
#include "connect/effects/wrong_line_view.h"

#include <string>

namespace ly {

Pooler& WrongLineView::GetPooler() {
    if (!_pooler) _pooler = std::make_unique<Pooler>();
    return *_pooler;
}

void WrongLineView::Show(const std::vector<Vector3>& points) {
    GetPooler().InActiveAll();
    if (lineRenderer) lineRenderer->SetPositions(points);
    // k is both the segment's number and the index of its end point; with fewer than two points no
    // number is placed.
    for (std::size_t k = 1; k < points.size(); ++k)
        if (auto* number = GetPooler().GetObj<WrongNumberView>(wrongNumberView, &Owner()))
            number->Setup(std::to_string(k), points[k - 1], points[k]);
    Owner().SetActive(true);
}

void WrongLineView::Hide() { Owner().SetActive(false); }

}  // namespace ly
