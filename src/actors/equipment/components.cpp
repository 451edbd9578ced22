/*
 * Makes the equipment classes known to the engine's component registry, in three groups: catalogue
 * definitions, suits with their look, and the models that are worn or held. A class that is left
 * out here isn't registered by this function, so a new kind of gear needs its own line.
 */
#include "actors/equipment/components.h"

#include "actors/combat/launcher_grenade.h"
#include "actors/combat/stake.h"
#include "actors/equipment/consumables.h"
#include "actors/equipment/shocker.h"
#include "actors/equipment/shoot_line.h"
#include "actors/equipment/suit.h"
#include "actors/equipment/weapon.h"
#include "actors/equipment/weapon_model.h"
#include "engine/audio/audio_clip.h"
#include "engine/authoring/component_registry.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"

namespace ks {

void RegisterEquipmentComponents() {
    using engine::RegisterComponent;

    // Inside `ks` the bare name means the definition. The explicit `KS_` names tell these two
    // apart from the global classes of the same name below.
    RegisterComponent<Weapon>("KS_Weapon");
    RegisterComponent<Shocker>("KS_Shocker");
    RegisterComponent<Medic>();
    RegisterComponent<Ammo>();
    RegisterComponent<Battery>();

    RegisterComponent<Suit_Default>();
    RegisterComponent<Suit_QuickReload>();
    RegisterComponent<Suit_MegaHealth>();
    RegisterComponent<Suit_Magnet>();
    RegisterComponent<Suit_MegaReward>();
    RegisterComponent<Suit_AdditionalHealth>();
    RegisterComponent<SuitData>();

    // The leading `::` selects the global class; without it the definition would be registered a
    // second time.
    RegisterComponent<::Weapon>();
    RegisterComponent<Shotgun>();
    RegisterComponent<MachineGun>();
    RegisterComponent<Freezer>();
    RegisterComponent<StakeGun>();
    RegisterComponent<GrenadeLauncher>();
    RegisterComponent<::Shocker>();
    RegisterComponent<ShootLine>();
}

}  // namespace ks
