#pragma once

#include <array>
#include <memory>

#include "ui/renderer_2d.h"

namespace engine {
class Camera;
}
namespace ks {
class Enemy;
}

/// Four corners on the screen that frame a zombie from head to foot. Its quads belong to the renderer, which must
/// outlast it.
class AimReticle {
public:
    enum class Look { Default, FullAccuracy };

    /// The corners are the top left pieces of each look, in pixels of `texture`; both are drawn at the size of the
    /// default one. Null when the renderer cannot make the quads. It starts with the default look.
    static std::unique_ptr<AimReticle> Create(Renderer2D& renderer, engine::Texture* texture, engine::Rect corner,
                                              engine::Rect fullAccuracyCorner);

    void SetLook(Look look);
    void Frame(const ks::Enemy& zombie, engine::Vec3 seenFrom, const engine::Camera& camera);
    void Hide();

private:
    using Corners = std::array<engine::Rect, 4>;  // texture coordinates

    std::array<Renderer2D::Quad*, 4> m_aimQuads{};  // clockwise from the top left
    Corners m_aimDefaultRects{};
    Corners m_aimFullAccuracyRects{};
    engine::Vec2 m_cornerSize;
};
