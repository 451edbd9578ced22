/*
 * Ties a level to the scene that holds its sector templates and manages those templates around a
 * run. `SectorSceneOf` names the scene to load. Once it is active, `PrepareSectorPrefabs` finds
 * the root, switches it off, resets the marks and throws out unfit children. After the level has
 * been built, `DestroySectorPrefabs` removes what it did not mark.
 */
#include "core/app/sector_scenes.h"

#include "core/ksi_app.h"
#include "engine/scene/scene.h"
#include "level/generated_level_base.h"
#include "level/level_desc.h"
#include "level/sectors/sector_prepared.h"

namespace ks {

namespace {

// The names must match the scenes in the build: the state machine checks that the scene exists and
// sends the player back to the map if it does not.
const char* SceneName(GeneratedLevel::Scene scene) {
    using enum GeneratedLevel::Scene;
    switch (scene) {
        case City_Night: return "scene_sectors_loc1";
        case City_Day: return "scene_sectors_loc2";
        case Overpass: return "scene_sectors_loc3";
        case Park: return "scene_sectors_loc4_park";
        case Canalization: return "scene_sectors_loc5_canalisation";
        case Roofs: return "scene_sectors_loc6_daily";
        case NightRoad: return "scene_sectors_loc7_night_road";
        case Dump: return "scene_sectors_loc8_dump";
        case Tutorial: return "scene_sectors_tutorial";
    }
    return "";
}

/// Logs each reason why a child of the root cannot serve as a template.
bool CheckSectorPrefab(const engine::GameObject& prefab) {
    // The tag is tested into a variable rather than returned on at once, so a child that is both
    // wrongly tagged and active gets both messages.
    const bool tagged = prefab.tag() == "sector";
    if (!tagged) {
        ksi::App::Error("sector prefab " + prefab.name() + " has invalid tag " + prefab.tag() +
                        " and will be destroyed");
    }
    if (prefab.activeSelf()) ksi::App::Error("sector prefab " + prefab.name() + " is active and will be destroyed");
    return tagged && !prefab.activeSelf();
}

}  // namespace

std::string SectorSceneOf(const LevelDesc& level) {
    return level._GeneratedLevel ? SceneName(level._GeneratedLevel->_Scene) : "";
}

void DestroySectorPrefabs(engine::GameObject& root, const std::string& skipSector) {
    // A copy of the list, so destroying children on the spot does not disturb the loop.
    const std::vector<engine::Transform*> prefabs = root.transform().children();
    for (const engine::Transform* prefab : prefabs) {
        const auto* prepared = prefab->GetComponent<SectorPrepared>();
        // A child without the component has no mark and can be spared only by its name.
        if (prepared && prepared->inUse()) continue;
        if (prefab->name() != skipSector) engine::DestroyNow(&prefab->gameObject());
    }
    ksi::App::CollectGarbage();
}

}  // namespace ks

// Returns the first root found, or null after logging an error; `StartLevel` then goes on without
// templates.
engine::GameObject* KS_APP::PrepareSectorPrefabs() {
    const std::vector<engine::GameObject*> roots = engine::Scene::FindAllWithTag("sector_prefabs");
    if (roots.empty()) {
        ksi::App::Error("unable to find sector prefabs object");
        return nullptr;
    }
    if (roots.size() > 1) ksi::App::Warning("more then one sector prefabs object found. using the first");
    for (std::size_t i = 1; i < roots.size(); ++i) engine::Destroy(roots[i]);

    engine::GameObject* root = roots.front();
    // Keeps the templates from running in the scene. The check below asks for a child's own active
    // flag, not for the state it inherits from this root.
    root->SetActive(false);
    for (const engine::Transform* prefab : root->transform().children()) {
        if (auto* prepared = prefab->GetComponent<ks::SectorPrepared>()) {
            // The mark starts from false for each run, otherwise `DestroySectorPrefabs` would
            // spare a template that this level does not use. Children with the component are not
            // checked for tag or activity.
            prepared->setInUse(false);
        } else if (!ks::CheckSectorPrefab(prefab->gameObject())) {
            engine::Destroy(&prefab->gameObject());
        }
    }
    return root;
}
