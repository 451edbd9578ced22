#pragma once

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

}  // namespace ks
