#pragma once

#include "engine/base/active_list.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/rotation.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Draws the layers of its mask over the whole picture, looking along its object's +z. It sees no further than its
/// environment's fog. A screen point is in pixels from the bottom left, with the distance ahead of the camera as z.
class Camera final : public Component {
public:
    enum class Clear {
        Fog,    ///< the depth, and the picture to the environment's fog colour
        Color,  ///< the depth, and the picture to `_BackgroundColor`
        Depth,
        Nothing,
    };

    /// Cameras draw in ascending depth.
    float _Depth = 0;
    LayerMask _CullingMask = ALL_LAYERS;
    Clear _Clear = Clear::Fog;
    Color _BackgroundColor = BLACK;
    bool _Orthographic = false;
    /// Half the height of an orthographic view.
    float _OrthographicSize = 5;
    /// From the bottom of the view to its top, in degrees.
    float _FieldOfView = 60;
    float _NearClip = 0.3F;
    float _FarClip = 1000;
    AUTHORED_FIELDS(_Depth, _CullingMask, _Clear, _BackgroundColor, _Orthographic, _OrthographicSize, _FieldOfView,
                    _NearClip, _FarClip)

    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    /// Starts on the near plane; its direction has length 1.
    Ray ScreenPointToRay(Vec2 screenPoint) const;

    /// From the world to clip space, reaching as far as `farClip`.
    Mat4 ViewProjection(float farClip) const;

    static ActiveList<Camera>& all();
    void OnEnable() override { all().Add(this); }
    void OnDisable() override { all().Remove(this); }

private:
    /// How large a pixel is at that distance.
    float PixelSize(float distance) const;
};

}  // namespace engine
