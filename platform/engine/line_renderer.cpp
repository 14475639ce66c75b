/*
 * Returns a line's points in world space, either as stored or after passing each through the
 * owning object's transform.
 */
#include "platform/engine/line_renderer.h"

#include "platform/engine/game_object.h"

namespace ly {

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return _positions;
    std::vector<Vector3> world;
    world.reserve(_positions.size());
    for (auto& p : _positions) world.push_back(GetTransform().TransformPoint(p));
    return world;
}

}  // namespace ly
