#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays its clip, and any number of one-shots over it, flat or from its object's place.
/// What is playing follows from the engine's real clock alone, so it is the same with and without a sound device and
/// at any time scale. A source that is disabled or inactive stops, and ignores requests to play.
class AudioSource : public Component {
public:
    Ref<AudioClip> _Clip;
    float _Volume = 1;
    bool _Loop = false;
    bool _Mute = false;
    bool _PlayOnEnable = false;
    bool _Spatial = false;    ///< Heard from where it is, and softer with distance.
    float _MinDistance = 3;   ///< Full volume within this.
    float _MaxDistance = 40;  ///< Silent beyond this.
    AUTHORED_FIELDS(_Clip, _Volume, _Loop, _Mute, _PlayOnEnable, _Spatial, _MinDistance, _MaxDistance)

    AudioSource();
    ~AudioSource() override;

    AudioClip* clip() const { return _Clip; }
    /// Stops the old clip, so that the next `Play` starts from the beginning.
    void setClip(AudioClip* clip);
    float volume() const { return _Volume; }
    /// Clamped to 0..1. It scales the one-shots too.
    void setVolume(float volume);
    bool loop() const { return _Loop; }
    void setLoop(bool loop);
    bool mute() const { return _Mute; }
    void setMute(bool mute);

    /// Starts the clip, or goes on after `Pause`. Never rewinds a clip that is playing.
    void Play();
    void PlayOneShot(AudioClip* clip, float volume = 1);
    void Pause();
    /// Goes on after `Pause`, and unlike `Play` starts nothing that had ended.
    void Resume();
    void Stop();

    /// False while paused; true while muted, and while only one-shots sound.
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    friend class AudioOutput;
    struct Voice;

    void Start(AudioClip& clip, float volume, bool isOneShot);
    void Advance(float seconds);
    void SetPaused(bool paused);
    void ApplySettings();
    void Disconnect();
    const Voice* clipVoice() const;

    std::vector<Voice> m_voices;
    bool m_paused = false;
};

}  // namespace engine
