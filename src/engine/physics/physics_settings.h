#pragma once

#include <array>

#include "engine/math/vector.h"
#include "engine/scene/layers.h"

namespace engine {

/// Gravity and the layer matrix.
class PhysicsSettings {
public:
    /// From content/Engine/Physics.json. What is wrong with it is logged and left out.
    static PhysicsSettings Load();

    Vec3 gravity() const { return m_gravity; }
    LayerMask LayersMetBy(int layer) const { return m_matrix[Row(layer)]; }
    void SetLayersCollide(int first, int second, bool collide);

private:
    static unsigned Row(int layer) { return static_cast<unsigned>(layer) % LAYER_COUNT; }

    Vec3 m_gravity;
    std::array<LayerMask, LAYER_COUNT> m_matrix;
};

}  // namespace engine
