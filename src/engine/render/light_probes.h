#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// The lamp light that is baked into the scenery, recorded for what moves through it. Each probe is a pool of light
/// that fades out towards its radius; a lit renderer gets the sum of those around its anchor.
class LightProbes final : public Component {
public:
    struct Probe {
        /// In the object's space.
        Vec3 _Position;
        float _Radius = 8;
        Color _Color;
        AUTHORED_FIELDS(_Position, _Radius, _Color)
    };

    std::vector<Probe> _Probes;
    AUTHORED_FIELDS(_Probes)

    /// The red, green and blue that all running probes give to a point of the world.
    static Vec3 Sample(Vec3 point);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
