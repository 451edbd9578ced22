#pragma once

#include "engine/math/rotation.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ks {

/// The game's only audio service: flat one-shots, a few positional voices that go to the most important requests,
/// and one music channel. Null clips and sources are ignored. Before `Init` only the getters and the two sound
/// settings work.
class Sound {
public:
    static constexpr int MAX_3D_SOUND = 4;
    static constexpr float DEFAULT_CROSSFADE_IN = 0;
    /// Seconds over which a displaced voice fades out.
    static constexpr float DEFAULT_CROSSFADE_OUT = 0.8f;

    static void Init();
    /// Voices fade with the game step `dt`, music with the real step `crossfadeDT`.
    static void ManualUpdate(float dt, float crossfadeDT);
    /// For the application going to the background and coming back.
    static void Pause(bool pause);
    static void SetListenerPos(engine::Vec3 position, engine::Quat rotation);

    // The player's settings. Volumes are clamped to 0..1.
    static bool soundEnabled();
    static void setSoundEnabled(bool enabled);
    static float soundVolume();
    static void setSoundVolume(float volume);
    static bool musicEnabled();
    static void setMusicEnabled(bool enabled);
    static float musicVolume();
    static void setMusicVolume(float volume);

    static void PlaySound(engine::AudioClip* clip);
    static void PlayGameSound(engine::AudioClip* clip) { PlaySound(clip); }

    /// Asks for a voice, which starts at the next update unless all are held by at least as high a priority.
    static void PlayGame3DSoundClip(engine::AudioSource* sound, engine::AudioClip* clip, bool loop, int priority);
    static void RemoveGame3DSound(engine::AudioSource* sound);
    /// Frees the voice at once and lets the source fade out over `fade` seconds.
    static void RemoveGame3DSound(engine::AudioSource* sound, float fade);
    static void RemoveAllGame3DSounds();
    static void PauseAllGame3DSounds();
    static void UnpauseAllGame3DSounds();

    /// A playing track first fades out over `fadeTime`; the new one then starts at full volume.
    static void PlayMusic(engine::AudioClip* music, bool loop, float fadeTime);
    static void FadeMusic(float fadeTime);
    static void StopMusic();
    static void SetMusicVolumeMultiplier(float multiplier);
    /// Stays true when a track ends by itself; only stopping or fading out clears it.
    static bool isMusicPlaying();
};

}  // namespace ks
