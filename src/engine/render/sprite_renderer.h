#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws one sprite in the world: a decal on the ground, a blob shadow, a glow, an icon on a card. Those that share a
/// material and an atlas cost one draw call together. Without a sprite it shows the material's own texture.
class SpriteRenderer final : public Renderer {
public:
    enum class Facing {
        Up,      ///< flat in the object's x-z plane, its top towards +z
        Back,    ///< upright in the x-y plane, read from -z
        Camera,  ///< always turned to the viewer
    };

    Sprite _Sprite;
    Facing _Facing = Facing::Up;
    /// In metres, before the object's scale.
    Vec2 _Size{1, 1};
    Color _Color;
    AUTHORED_FIELDS_AFTER(Renderer, _Sprite, _Facing, _Size, _Color)

    Bounds bounds() const override;
    void Submit(DrawQueue& queue) const override;
};

}  // namespace engine
