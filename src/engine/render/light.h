#pragma once

#include "engine/base/active_list.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// A light that moves or comes and goes: a flash, a torch. It is worked out at the vertices, and only the four that
/// matter most reach any one renderer; steady lamps are baked into the scenery and its `LightProbes`.
class Light final : public Component {
public:
    Color _Color;
    float _Intensity = 1;
    /// In metres; it has faded to nothing there.
    float _Range = 10;
    /// The full angle of a cone along the object's +z, in degrees; 0 shines all round.
    float _SpotAngle = 0;
    AUTHORED_FIELDS(_Color, _Intensity, _Range, _SpotAngle)

    static ActiveList<Light>& all();
    void OnEnable() override { all().Add(this); }
    void OnDisable() override { all().Remove(this); }
};

}  // namespace engine
