#pragma once

#include "engine/math/rotation.h"

namespace engine {
class GameObject;
}

namespace ks {

/// What loose objects need of the sector manager: to stay lit as the sectors move under them.
class ISectorManager {
public:
    /// With `autoDestroy` the object goes when its sector does.
    virtual void AddLightProbeObject(engine::GameObject* object, bool autoDestroy) = 0;
    virtual void RemoveLightProbeObject(engine::GameObject* object) = 0;

protected:
    virtual ~ISectorManager() = default;
};

/// What a zombie needs of it: its pieces and its blood.
class ISectorManager_Spawn {
public:
    /// An instance from the template's pool, which goes back by itself. Null when there is none to spare.
    virtual engine::GameObject* Spawn(const engine::GameObject* prefab, engine::Vec3 pos, engine::Quat rot) = 0;

protected:
    virtual ~ISectorManager_Spawn() = default;
};

}  // namespace ks
