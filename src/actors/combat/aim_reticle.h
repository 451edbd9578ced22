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
    /// `corner` is the top left piece, in pixels of `texture`. Null when the renderer cannot make the quads.
    static std::unique_ptr<AimReticle> Create(Renderer2D& renderer, engine::Texture* texture, engine::Rect corner);

    void Frame(const ks::Enemy& zombie, engine::Vec3 seenFrom, const engine::Camera& camera);
    void Hide();

private:
    std::array<Renderer2D::Quad*, 4> m_aimQuads{};  // clockwise from the top left
    engine::Vec2 m_cornerSize;
};
