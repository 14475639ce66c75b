#pragma once
// GreenLineView: the line along the path of a removed pair. Show() draws the polyline and shows the
// view's object; Hide() hides it.

#include "connect/effects/i_line_view.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/math.h"

namespace ly {

class GreenLineView : public Component, public ILineView {
public:
    LineRenderer* lineRenderer = nullptr;

    void Show(const std::vector<Vector3>& points) override;
    void Hide() override;
};

}  // namespace ly
