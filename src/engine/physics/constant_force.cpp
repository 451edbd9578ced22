/*
 * Keeps the physics world's list of forces matched to which of these components are enabled.
 */
#include "engine/physics/constant_force.h"

#include "engine/physics/physics_world.h"

namespace engine {

void ConstantForce::OnEnable() { PhysicsWorld::Instance().forces().Add(this); }

void ConstantForce::OnDisable() { PhysicsWorld::Instance().forces().Remove(this); }

}  // namespace engine
