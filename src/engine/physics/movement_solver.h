#pragma once

#include <span>
#include <vector>

#include "engine/physics/geometry.h"

namespace engine {

/// Moves an upright capsule among fixed solids: it slides along walls, steps onto what is low enough and stands on
/// what is level enough. Knows nothing of the scene, and serves one move.
class MovementSolver {
public:
    struct Limits {
        btScalar stepHeight = 0;
        btScalar minGroundNormalY = 0;  ///< The cosine of the steepest slope that can be walked.
        btScalar skin = 0;              ///< The gap kept to every surface.
    };

    struct Contact {
        std::size_t obstacle = 0;
        btVector3 point;
        btVector3 normal;
    };

    struct Result {
        btVector3 offset;
        bool grounded = false;
        std::vector<Contact> contacts;
    };

    /// `capsule.a` is the lower end.
    static Result Solve(const geometry::Capsule& capsule, const btVector3& motion, const Limits& limits,
                        std::span<const geometry::Solid> obstacles);

private:
    MovementSolver(const geometry::Capsule& capsule, const Limits& limits, std::span<const geometry::Solid> obstacles)
        : m_capsule(capsule), m_limits(limits), m_obstacles(obstacles) {}

    void RestoreSkin();
    void Stride(const btVector3& motion);
    void Rise(btScalar height);
    void Walk(btVector3 motion);
    bool StepOnto(const Contact& contact, btScalar stepLevel);
    bool Descend(btScalar depth);

    std::optional<Contact> Advance(btVector3& motion);
    bool Blocks(const geometry::Solid& obstacle, const btVector3& direction, btScalar travel) const;
    Contact AtHighestPoint(Contact contact, btScalar stepLevel) const;
    bool IsGround(const Contact& contact) const;
    bool IsWalkable(const btVector3& normal) const { return normal.y() >= m_limits.minGroundNormalY; }
    btScalar feet() const { return m_capsule.a.y() - m_capsule.radius; }
    void Report(const Contact& contact);

    geometry::Capsule m_capsule;
    Limits m_limits;
    std::span<const geometry::Solid> m_obstacles;
    std::vector<Contact> m_contacts;
    const geometry::Solid* m_step = nullptr;
    bool m_grounded = false;
};

}  // namespace engine
