#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}

/// Falls on a zombie of the reward scene, by the default clip of the `Animation` beside it.
class RewardDumpster : public engine::Component {
public:
    engine::Ref<engine::GameObject> _Impact;  ///< Switched on as it lands.
    AUTHORED_FIELDS(_Impact)

    /// The victim disappears, with the sound, `hideTime` seconds into the clip.
    void DropOn(engine::GameObject& victim, float hideTime, engine::AudioClip* sound);

private:
    void Land();

    engine::Ref<engine::GameObject> m_victim;
    engine::Ref<engine::AudioClip> m_sound;
};
