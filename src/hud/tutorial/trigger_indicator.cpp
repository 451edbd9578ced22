/*
 * Gives the runner a kinematic trigger capsule on a child object and passes the colliders it meets
 * to a callback.
 */
#include "hud/tutorial/trigger_indicator.h"

#include "core/layers.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

Tutorial_TriggerIndicator& Tutorial_TriggerIndicator::AttachTo(engine::GameObject& runner) {
    engine::GameObject& object = engine::GameObject::Create("@tutorial", &runner.transform());
    object.setLayer(ks::Layers::player());
    object.AddComponent<engine::RigidBody>().setKinematic(true);

    auto& capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule.setTrigger(true);
    // Without a controller to copy from, the capsule keeps its default shape.
    if (const auto* body = runner.GetComponent<engine::CharacterController>()) {
        capsule.setHeight(body->height());
        capsule.setRadius(body->radius());
        capsule.setCenter(body->center());
    }
    return object.AddComponent<Tutorial_TriggerIndicator>();
}

void Tutorial_TriggerIndicator::OnTriggerEnter(engine::Collider& other) {
    // Empty before SetDelegate and again after the tutorial has gone, since this component can
    // outlive it.
    if (m_onTrigger) m_onTrigger(other);
}
