/*
 * Moves a capsule through the scene by hand, with no Bullet body of its own. `Move` collects the
 * solids within reach, has `MovementSolver` work out the way, sets the transform and then reports
 * the contacts. `SimpleMove` adds a fall speed that it builds up from call to call and that `Move`
 * clears on landing.
 */
#include "engine/physics/character_controller.h"

#include "engine/host/time.h"
#include "engine/physics/conversion.h"
#include "engine/physics/movement_solver.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr float MIN_RADIUS = 0.01F;

/// The solids that a controller could reach in one move.
struct Surroundings {
    // Runs parallel to `solids`: a contact's `obstacle` indexes both.
    std::vector<Ref<Collider>> colliders;
    std::vector<geometry::Solid> solids;
};

Surroundings FindSurroundings(const CharacterController& controller, geometry::Capsule capsule, btScalar reach) {
    capsule.b.setY(capsule.b.y() + controller.stepOffset());
    // Makes the radius twice its size plus the reach: 0.5 with a move of 0.2 becomes 1.2.
    capsule.radius += reach + capsule.radius;  // sliding goes any way, and leaving an overlap adds to it

    PhysicsWorld& world = PhysicsWorld::Instance();
    const LayerMask layers = world.settings().LayersMetBy(controller.gameObject().layer());
    Surroundings found;
    for (const ColliderProxy* proxy : world.FindSolids(geometry::ExtentOf(capsule), layers)) {
        // Leaves out the controller itself and colliders on objects below it, which would block it
        // from within.
        if (proxy->collider().transform().IsWithin(controller.transform())) continue;
        found.colliders.emplace_back(&proxy->collider());
        found.solids.push_back(proxy->solid());
    }
    return found;
}

}  // namespace

void CharacterController::Move(Vec3 motion) {
    // Also turns away finite motions so long that their squared length overflows.
    if (!running() || !std::isfinite(LengthSquared(motion))) return;
    const auto capsule = std::get<geometry::Capsule>(SolidOf(*this));
    const Surroundings around = FindSurroundings(*this, capsule, Length(motion));
    const MovementSolver::Limits limits = {_StepOffset, std::cos(_SlopeLimit * DEG_TO_RAD), _SkinWidth};
    const MovementSolver::Result result = MovementSolver::Solve(capsule, ToBullet(motion), limits, around.solids);

    transform().setPosition(FromBullet(ToBullet(transform().position()) + result.offset));
    m_grounded = result.grounded;
    if (m_grounded) m_fallSpeed = 0;

    for (const MovementSolver::Contact& contact : result.contacts) {
        Collider* touched = around.colliders[contact.obstacle];
        // An earlier callback may have destroyed the collider or switched this controller off.
        if (!touched || !running()) continue;
        const ControllerHit hit{*touched, FromBullet(contact.point), FromBullet(contact.normal)};
        gameObject().ForEachComponent([&hit](Component& component) {
            if (component.running()) component.OnControllerHit(hit);
        });
    }
}

void CharacterController::SimpleMove(Vec3 velocity) {
    // Counted positive downwards: a gravity of -10 over 0.02 s adds 0.2.
    m_fallSpeed -= Physics::gravity().y * Time::deltaTime();
    Move((Flat(velocity) - UP * m_fallSpeed) * Time::deltaTime());
}

ColliderShape CharacterController::shape() const {
    const Vec3 stretch = scale();
    const float radius = std::max(_Radius * std::max(stretch.x, stretch.z), MIN_RADIUS);
    // Height 2 and radius 0.5 leave a half segment of 0.5; a capsule lower than twice its radius
    // becomes a sphere.
    return {UP * std::max(_Height * stretch.y / 2 - radius, 0.0F), radius};
}

}  // namespace engine
