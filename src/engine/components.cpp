/*
 * Registers the engine's built-in component types, one RegisterComponent call for each, in a
 * single function that a program calls to get them all.
 */
#include "engine/components.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/authoring/component_registry.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/light_probes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace engine {

// The list is kept by hand: a new component needs its own line here and a header above that
// defines it. The type is all that each call passes on.
void RegisterEngineComponents() {
    RegisterComponent<Animation>();
    RegisterComponent<Camera>();
    RegisterComponent<Environment>();
    RegisterComponent<Light>();
    RegisterComponent<LightProbes>();
    RegisterComponent<MeshRenderer>();
    RegisterComponent<ParticleSystem>();
    RegisterComponent<SkinnedMeshRenderer>();
    RegisterComponent<SpriteRenderer>();
    RegisterComponent<TrailRenderer>();

    // The box, sphere and capsule colliders have no header named after them above; their
    // definitions come in through the others.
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
