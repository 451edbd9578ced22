/*
 * Registers the zombie's component types, namely its behaviour, animations, animation event
 * receiver and sounds, with the engine's component registry in a single call.
 */
#include "actors/zombie/components.h"

#include "actors/zombie/zombie_animated.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/authoring/component_registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace ks {

void RegisterZombieComponents() {
    engine::RegisterComponent<Zombie_Animated>();
    engine::RegisterComponent<ZombieAnimations>();
    engine::RegisterComponent<ZombieAnimation_EventReceiver>();
    engine::RegisterComponent<ZombieSounds>();
}

}  // namespace ks
