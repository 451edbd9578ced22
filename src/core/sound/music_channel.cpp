/*
 * Drives one audio source. A switch with a fade parks the new track until the update that
 * completes the fade, which stops the old track and starts the parked one; without a fade both
 * happen at once. A track started while music is off counts as playing and sounds once music is
 * enabled.
 */
#include "core/sound/music_channel.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"

namespace ks {

void MusicChannel::Init(engine::AudioSource& source) { m_source = &source; }

void MusicChannel::Play(engine::AudioClip& music, bool loop, float fadeTime) {
    if (m_isPlaying && fadeTime > 0) {
        m_nextMusic = &music;
        m_nextMusicLoop = loop;
        Fade(fadeTime);
    } else {
        Stop();
        // A track parked by an earlier fade would otherwise start when a later fade ends.
        m_nextMusic = nullptr;
        m_source->setVolume(m_musicVolume);  // the multiplier counts again from the next change of volume
        StartTrack(music, loop);
    }
}

void MusicChannel::Fade(float fadeTime) {
    if (!m_isPlaying) return;
    m_onFade = true;
    m_fadeTime = 0;
    m_fadeDuration = fadeTime;
}

void MusicChannel::Stop() {
    m_onFade = false;
    // The source is untouched when nothing plays, so this also works before `Init`.
    if (std::exchange(m_isPlaying, false)) m_source->Stop();
}

void MusicChannel::Pause(bool pause) {
    if (!m_isPlaying) return;
    if (pause) {
        m_source->Pause();
    } else if (m_musicEnabled) {
        m_source->Play();
    }
}

void MusicChannel::ManualUpdate(float dt) {
    if (!m_musicEnabled || !m_onFade) return;
    m_fadeTime += dt;
    if (m_fadeTime >= m_fadeDuration) {
        Stop();
        if (engine::AudioClip* next = std::exchange(m_nextMusic, nullptr)) StartTrack(*next, m_nextMusicLoop);
    }
    // Stopping has ended the fade, so a new track gets its full volume here.
    UpdateVolume();
}

void MusicChannel::setEnabled(bool enabled) {
    if (std::exchange(m_musicEnabled, enabled) != enabled) Pause(!enabled);
}

void MusicChannel::setVolume(float volume) {
    if (std::exchange(m_musicVolume, volume) != volume) UpdateVolume();
}

void MusicChannel::SetVolumeMultiplier(float multiplier) {
    m_volumeMultipler = multiplier;
    UpdateVolume();
}

void MusicChannel::StartTrack(engine::AudioClip& music, bool loop) {
    m_source->setClip(&music);
    m_source->setLoop(loop);
    m_isPlaying = true;
    if (m_musicEnabled) m_source->Play();
}

void MusicChannel::UpdateVolume() {
    if (!m_isPlaying) return;
    // Half a second into a 2 second fade, `faded` is 0.25 and three quarters of the volume remain.
    const float faded = m_onFade ? engine::InverseLerp(0, m_fadeDuration, m_fadeTime) : 0;
    m_source->setVolume(m_volumeMultipler * m_musicVolume * (1 - faded));
}

}  // namespace ks
