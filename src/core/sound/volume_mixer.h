#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace engine {
class AudioSource;
}

namespace ks {

/// Fades sources between levels; a source's volume is its level times the global volume.
/// A source starts when it is given a level and stops when it has faded to 0. It may be destroyed in mid-fade.
class VolumeMixer {
public:
    /// Without a positive duration the level is set at once.
    void Set(engine::AudioSource& source, float targetVolume, float duration);
    /// Fades to 0, unless a fade-out that ends no later is under way.
    void FadeOut(engine::AudioSource& source, float fadeTime);
    void ManualUpdate(float dt);

    // Both reach only the sources that are fading; the others follow when they are next set.
    void SetGlobalVolume(float volume);
    void Mute(bool mute);
    /// Holds the fading sources where they are, or lets them go on; their fades stand still only if updates stop.
    void Pause(bool paused);

    void Remove(const engine::AudioSource& source);
    void RemoveAll() { m_sources.clear(); }

private:
    struct Fade {
        engine::Ref<engine::AudioSource> source;
        float time = 0;  // progress, from 0 to 1
        float speed = 0;
        float from = 0;
        float to = 0;
    };

    Fade* Find(const engine::AudioSource& source);
    void Apply(const Fade& fade) const;

    std::vector<Fade> m_sources;
    float m_globalVolume = 1;
    bool m_mute = false;
};

}  // namespace ks
