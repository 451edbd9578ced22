#pragma once

#include "engine/base/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ks {

/// One track at a time. A switch fades the old track out completely and then starts the new one at full volume.
/// While music is switched off the track is paused and a fade stands still.
class MusicChannel {
public:
    /// Until it has a source, the channel must not be asked to play.
    void Init(engine::AudioSource& source);

    void Play(engine::AudioClip& music, bool loop, float fadeTime);
    void Fade(float fadeTime);
    void Stop();
    void Pause(bool pause);
    void ManualUpdate(float dt);

    bool isPlaying() const { return m_isPlaying; }
    bool enabled() const { return m_musicEnabled; }
    void setEnabled(bool enabled);
    float volume() const { return m_musicVolume; }
    void setVolume(float volume);
    void SetVolumeMultiplier(float multiplier);

private:
    void StartTrack(engine::AudioClip& music, bool loop);
    void UpdateVolume();

    engine::Ref<engine::AudioSource> m_source;
    bool m_isPlaying = false;
    engine::Ref<engine::AudioClip> m_nextMusic;
    bool m_nextMusicLoop = false;
    bool m_onFade = false;
    float m_fadeTime = 0;
    float m_fadeDuration = 0;
    bool m_musicEnabled = true;
    float m_musicVolume = 1;
    float m_volumeMultipler = 1;
};

}  // namespace ks
