/*
 * Registers this group's components with the engine, one call for each type.
 */
#include "actors/combat/components.h"

#include "actors/combat/grenade.h"
#include "actors/combat/laser_sight.h"
#include "actors/combat/launcher_grenade.h"
#include "actors/combat/player_attack.h"
#include "actors/combat/stake.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/authoring/component_registry.h"
#include "engine/render/light.h"
#include "engine/render/trail_renderer.h"

namespace ks {

void RegisterCombatComponents() {
    engine::RegisterComponent<PlayerAttack>();
    // The leading colons matter: in this namespace a plain `Grenade` would name the base class
    // `ks::Grenade`, not the one that is thrown.
    engine::RegisterComponent<::Grenade>();
    engine::RegisterComponent<LauncherGrenade>();
    engine::RegisterComponent<Stake>();
    engine::RegisterComponent<LaserSight>();
}

}  // namespace ks
