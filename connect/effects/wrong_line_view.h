#pragma once
// WrongLineView: the red line along a refused path, each segment numbered from the first point on
// (1 for the first segment). The numbers are pooled under the view, so Hide() takes them along and
// the next Show() hands the old ones back before placing new ones.

#include "connect/effects/i_line_view.h"
#include "connect/effects/wrong_number_view.h"
#include "foundation/pool/pooler.h"
#include "platform/engine/line_renderer.h"

namespace ly {

class WrongLineView : public Component, public ILineView {
public:
    LineRenderer* lineRenderer = nullptr;
    const Template* wrongNumberView = nullptr;  // a WrongNumberView

    void Show(const std::vector<Vector3>& points) override;
    void Hide() override;

private:
    Pooler& GetPooler();
    std::unique_ptr<Pooler> _pooler;
};

}  // namespace ly
