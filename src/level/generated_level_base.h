#pragma once

#include "engine/scene/component.h"

namespace ks {

class DSector;
class ISectorManager;
class LevelProgress;
class SceneSettings;
class SectorContainer;

/// A level's authored run settings, and the operations through which `LevelDesc` drives the run.
/// The run controller, `::GeneratedLevel`, derives from it.
class GeneratedLevel : public engine::Component {
public:
    enum class Scene { City_Night, City_Day, Overpass, Park, Canalization, Roofs, NightRoad, Dump, Tutorial = 100 };

    Scene _Scene = Scene::City_Night;
    engine::Ref<SectorContainer> _Sectors;
    engine::Ref<DSector> _StartSector;
    int _StartLine = 0;  ///< The lane, from 0 at the left.
    float _RestartTime = 0;
    engine::Ref<LevelProgress> _LevelProgress;
    AUTHORED_FIELDS(_Scene, _Sectors, _StartSector, _StartLine, _RestartTime, _LevelProgress)

    virtual ISectorManager* sectorManager() { return nullptr; }
    virtual void Init() {}
    virtual void Restart() {}
    virtual void ManualDestroy() {}
    virtual void ManualUpdate() {}
    virtual void OnAppPause() {}

    /// The resource "Scenes/" + the name of `_Scene`; null when it is missing.
    SceneSettings* LoadSceneSettings() const;
};

}  // namespace ks
