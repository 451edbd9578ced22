/*
 * Registers with the engine the component classes that levels are made of: sectors, spawning,
 * goals, scene settings and the run controller. RegisterLevelComponents is the entry point, and
 * the two local helpers only split the list by subject. Derived classes have their own lines
 * beside their bases, so a new subclass needs one as well.
 */
#include "level/components.h"

#include "account/catalogue/fun_item.h"
#include "actors/equipment/suit.h"
#include "actors/equipment/weapon.h"
#include "engine/audio/audio_clip.h"
#include "engine/authoring/component_registry.h"
#include "level/goals/level_progress_distance.h"
#include "level/goals/level_progress_survival.h"
#include "level/level_desc.h"
#include "level/map_location.h"
#include "level/run/generated_level.h"
#include "level/scene_settings.h"
#include "level/sectors/sector.h"
#include "level/sectors/sector_container.h"
#include "level/sectors/sector_prefabs.h"
#include "level/sectors/sector_prepared.h"
#include "level/spawning/pickable.h"
#include "level/spawning/respawn.h"
#include "level/track/track_point.h"

namespace ks {

namespace {

// Each of the six shapes, from street to finish, appears twice, as a Sector_ and as a DSector_
// class. A new shape with both kinds needs a line in both groups.
void RegisterSectorComponents() {
    using engine::RegisterComponent;

    RegisterComponent<SectorPrefabs>();
    RegisterComponent<SectorPrepared>();
    RegisterComponent<SectorConnectionPoint>();
    RegisterComponent<SectorContainer>();
    RegisterComponent<Sector_Street>();
    RegisterComponent<Sector_LeftTurn>();
    RegisterComponent<Sector_RightTurn>();
    RegisterComponent<Sector_Crossroads>();
    RegisterComponent<Sector_TJunction>();
    RegisterComponent<Sector_Finish>();
    RegisterComponent<DSector_Street>();
    RegisterComponent<DSector_LeftTurn>();
    RegisterComponent<DSector_RightTurn>();
    RegisterComponent<DSector_Crossroads>();
    RegisterComponent<DSector_TJunction>();
    RegisterComponent<DSector_Finish>();
    RegisterComponent<Respawn>();
    RegisterComponent<Pickable>();
    RegisterComponent<AutoPickable>();
    RegisterComponent<Empty>();
}

// Classes that differ only by an override, such as the sweep and the tournament, are registered
// too, because their type is what sets them apart.
void RegisterGoalComponents() {
    using engine::RegisterComponent;

    RegisterComponent<LevelProgress>();
    RegisterComponent<LevelProgress_Distance>();
    RegisterComponent<LevelProgress_Sweep>();
    RegisterComponent<LevelProgress_DailyChallenge>();
    RegisterComponent<LevelProgress_Tutorial>();
    RegisterComponent<LevelProgress_Survivial>();
    RegisterComponent<LevelProgress_Tournament>();
    RegisterComponent<LevelProgress_Collect>();
    RegisterComponent<LevelProgress_Kill>();
}

}  // namespace

void RegisterLevelComponents() {
    using engine::RegisterComponent;

    RegisterComponent<LevelDesc>();
    RegisterComponent<::Location>();
    RegisterComponent<SceneSettings>();
    RegisterComponent<TrackPoint>();
    RegisterSectorComponents();
    RegisterGoalComponents();
    // The leading colons matter: inside ks the plain name would mean ks::GeneratedLevel, the base
    // whose run operations are empty, and not the controller derived from it.
    RegisterComponent<::GeneratedLevel>();
}

}  // namespace ks
