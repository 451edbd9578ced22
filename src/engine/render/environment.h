#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// A scene's fog and general light. A camera uses the one on or above its own object, which suits a showroom that is
/// loaded beside another scene, or else the one enabled last; without any, these defaults.
class Environment final : public Component {
public:
    Color _FogColor = BLACK;
    /// Metres ahead of the camera. There is no fog unless the end lies beyond the start.
    float _FogStart = 0;
    float _FogEnd = 0;
    /// The light on what faces up, and on what faces down.
    Color _AmbientSky{0.62F, 0.62F, 0.66F};
    Color _AmbientGround{0.38F, 0.36F, 0.36F};
    Color _SunColor{0.5F, 0.48F, 0.42F};
    /// The way the sunlight travels, in the world.
    Vec3 _SunDirection{0.4F, -0.8F, 0.45F};
    AUTHORED_FIELDS(_FogColor, _FogStart, _FogEnd, _AmbientSky, _AmbientGround, _SunColor, _SunDirection)

    bool hasFog() const { return _FogEnd > _FogStart; }

    static const Environment& Of(const Camera& camera);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
