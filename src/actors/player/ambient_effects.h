#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "level/scene_settings.h"

/// The animated things that a scenery plays ahead of the runner now and then. Each clears itself away.
class AmbientEffects {
public:
    /// They will all appear at `height`. Entries that cannot work, such as one without a clip, are left out.
    void Init(const std::vector<ks::SceneSettings::Effect>& effects, float height);
    void Update(float dt, const engine::Transform& runner, engine::Vec3 direction);

private:
    struct Effect {
        ks::SceneSettings::Effect settings;
        float timeToGenerate = 0;
    };

    std::vector<Effect> m_effects;
    float m_height = 0;
};
