#include "engine/components.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/authoring/component_registry.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/rigid_body.h"

namespace engine {

void RegisterEngineComponents() {
    // PENDING(render): register the drawing and animation components

    RegisterComponent<BoxCollider>();
    RegisterComponent<SphereCollider>();
    RegisterComponent<CapsuleCollider>();
    RegisterComponent<CharacterController>();
    RegisterComponent<RigidBody>();
    RegisterComponent<ConstantForce>();
    RegisterComponent<AudioSource>();
    RegisterComponent<AudioListener>();
}

}  // namespace engine
