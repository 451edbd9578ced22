/*
 * Draws a frame of four quads around a zombie, with each look cut from one corner picture that is
 * mirrored for the other three corners. `Create` makes the quads and works out the texture
 * coordinates of both looks. After that `SetLook` only swaps coordinates, while `Frame` and `Hide`
 * only place and show or hide the quads, so the look can change at any time.
 */
#include "actors/combat/aim_reticle.h"

#include "actors/zombie/enemy.h"
#include "engine/render/camera.h"
#include "ui/ui.h"

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

constexpr float HALF_WIDTH = 0.3F;
constexpr float HEADROOM = 0.1F;

// Corner 0 is top left, 1 top right, 2 bottom right and 3 bottom left.
constexpr bool IsRight(std::size_t corner) { return corner == 1 || corner == 2; }
constexpr bool IsBottom(std::size_t corner) { return corner >= 2; }

// Starting at the far edge with a negative size flips the piece: x 10 with width 8 becomes x 18
// with width -8. Corner 2 is flipped both ways.
Rect MirroredFor(std::size_t corner, Rect piece) {
    if (IsRight(corner)) piece = {piece.xMax(), piece.y, -piece.width, piece.height};
    if (IsBottom(corner)) piece = {piece.x, piece.yMax(), piece.width, -piece.height};
    return piece;
}

Vec2 ToInterfacePixels(Vec3 point, const engine::Camera& camera) {
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    // Turns a height counted from the bottom into one counted from the top: on a screen 1080 high,
    // 1000 becomes 80.
    return {onScreen.x, static_cast<float>(ui::UI::screenHeight()) - onScreen.y};
}

}  // namespace

std::unique_ptr<AimReticle> AimReticle::Create(Renderer2D& renderer, engine::Texture* texture, Rect corner,
                                               Rect fullAccuracyCorner) {
    auto reticle = std::make_unique<AimReticle>();
    reticle->m_cornerSize = corner.size();
    for (std::size_t i = 0; i < reticle->m_aimQuads.size(); ++i) {
        reticle->m_aimDefaultRects[i] = ui::UI::CalcUVRect(MirroredFor(i, corner), texture);
        reticle->m_aimFullAccuracyRects[i] = ui::UI::CalcUVRect(MirroredFor(i, fullAccuracyCorner), texture);
        reticle->m_aimQuads[i] = renderer.CreateQuad(texture, 0);
        if (!reticle->m_aimQuads[i]) return nullptr;
    }
    reticle->SetLook(Look::Default);
    reticle->Hide();
    return reticle;
}

void AimReticle::SetLook(Look look) {
    const Corners& corners = look == Look::FullAccuracy ? m_aimFullAccuracyRects : m_aimDefaultRects;
    for (std::size_t i = 0; i < m_aimQuads.size(); ++i) m_aimQuads[i]->setUv(corners[i]);
}

void AimReticle::Frame(const ks::Enemy& zombie, Vec3 seenFrom, const engine::Camera& camera) {
    const Vec3 feet = zombie.position();
    const Vec3 top(feet.x, zombie.headPosition().y + HEADROOM, feet.z);
    // The cross product is level and square to the line of sight, so the frame keeps its width
    // from whichever side the zombie is seen. Looking along +z, it points to -x.
    const Vec3 left = engine::Normalize(engine::Cross(top - seenFrom, engine::UP)) * HALF_WIDTH;
    // Taking off half a corner's size centres the quad on its point, and rounding down keeps it on
    // whole pixels.
    const Vec2 topLeft = glm::floor(ToInterfacePixels(top + left, camera) - m_cornerSize / 2.0F);
    const Vec2 bottomRight = glm::floor(ToInterfacePixels(feet - left, camera) - m_cornerSize / 2.0F);

    for (std::size_t i = 0; i < m_aimQuads.size(); ++i) {
        m_aimQuads[i]->setRect({IsRight(i) ? bottomRight.x : topLeft.x, IsBottom(i) ? bottomRight.y : topLeft.y,
                                m_cornerSize.x, m_cornerSize.y});
        m_aimQuads[i]->setVisible(true);
    }
}

void AimReticle::Hide() {
    for (Renderer2D::Quad* quad : m_aimQuads) quad->setVisible(false);
}
