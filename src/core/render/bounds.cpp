/*
 * Merges the boxes of a hierarchy's renderers depth first, and compares pairs of boxes through
 * their minimum and maximum corners.
 */
#include "core/render/bounds.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace ks::utils {

void Bounds::CalculateRendererBounds(const engine::GameObject& o, engine::Bounds& bounds, bool& encapsulate) {
    if (const auto* renderer = o.GetComponent<engine::Renderer>()) {
        if (encapsulate) {
            bounds.Encapsulate(renderer->bounds());
        } else {
            // The first box replaces whatever the caller passed in, which would otherwise stretch
            // the result.
            bounds = renderer->bounds();
        }
        encapsulate = true;
        return;
    }
    for (const engine::Transform* child : o.transform().children()) {
        CalculateRendererBounds(child->gameObject(), bounds, encapsulate);
    }
}

bool Bounds::Contains(const engine::Bounds& one, const engine::Bounds& other) {
    return one.Contains(other.min) && one.Contains(other.max);
}

float Bounds::SqrDistance(const engine::Bounds& one, const engine::Bounds& other) {
    // The axes are independent, so the nearest corner takes the nearer face on each.
    const engine::Vec3 toMin = glm::abs(one.ClosestPoint(other.min) - other.min);
    const engine::Vec3 toMax = glm::abs(one.ClosestPoint(other.max) - other.max);
    // With `one` from 0 to 1 and `other` from -1 to 2 on an axis, both faces are 1 away, so 1
    // counts although the boxes overlap.
    return engine::LengthSquared(glm::min(toMin, toMax));
}

}  // namespace ks::utils
