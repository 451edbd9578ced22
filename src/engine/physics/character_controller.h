#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A capsule that is moved by hand, not by forces, and stays upright however its object leans. It slides along
/// whatever its layer collides with and climbs what is no higher than `_StepOffset`. It enters and leaves triggers
/// at the next physics step. Setting the transform teleports it.
class CharacterController : public Collider {
public:
    float _Radius = 0.5F;
    float _Height = 2;
    float _StepOffset = 0.3F;  ///< Above the feet; may exceed the height.
    float _SlopeLimit = 45;    ///< Degrees.
    float _SkinWidth = 0.01F;  ///< The gap that it keeps to every surface.
    AUTHORED_FIELDS_AFTER(Collider, _Radius, _Height, _StepOffset, _SlopeLimit, _SkinWidth)

    float radius() const { return _Radius; }
    float height() const { return _Height; }
    float stepOffset() const { return _StepOffset; }
    void setStepOffset(float stepOffset) { _StepOffset = stepOffset; }

    /// Whether the last move went down and ended on the ground. Nothing snaps it there.
    bool isGrounded() const { return m_grounded; }

    /// Moves at once and, from the new place, calls `OnControllerHit` on its object for each thing touched.
    void Move(Vec3 motion);
    /// Moves for this frame's game step at the level part of `velocity`, and falls under gravity.
    void SimpleMove(Vec3 velocity);

    ColliderShape shape() const override;

private:
    bool m_grounded = false;
    float m_fallSpeed = 0;
};

}  // namespace engine
