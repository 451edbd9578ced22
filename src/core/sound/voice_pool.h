#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/sound/volume_mixer.h"

namespace ks {

/// The few positional voices. A frame's requests compete for them by priority, larger being more important:
/// a winner displaces the least important voice, which fades out, and the losers are dropped.
class VoicePool {
public:
    VolumeMixer& mixer() { return m_mixer; }

    void Request(engine::AudioSource& source, int priority);
    void Stop(engine::AudioSource& source);
    void FadeOut(engine::AudioSource& source, float fadeTime);
    void StopAll();
    /// While paused, every voice is silent, fading ones included; fades stand still and requests wait.
    void SetPaused(bool paused);
    void ManualUpdate(float dt);

private:
    struct Game3DSound {
        engine::Ref<engine::AudioSource> source;
        int priority = 0;
    };

    void Forget(const engine::AudioSource& source);
    /// Answers the least important voice that is left; of equals, the last.
    std::optional<std::size_t> DropEndedVoices();
    void StartRequests(std::optional<std::size_t> weakest);
    Game3DSound TakeStrongestRequest();

    VolumeMixer m_mixer;
    // Both lists close a gap with their last entry, and the resulting order decides between equal priorities.
    std::vector<Game3DSound> m_playing;
    std::vector<Game3DSound> m_waiting;
    bool m_paused = false;
};

}  // namespace ks
