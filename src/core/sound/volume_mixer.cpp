/*
 * Runs timed volume changes on audio sources. An entry's time climbs from 0 to 1 at a speed of one
 * over its duration, and its level between `from` and `to` is multiplied by the global volume
 * whenever it is applied. An entry leaves once its time is up or its source is gone.
 */
#include "core/sound/volume_mixer.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"

namespace ks {

namespace {

constexpr float SHORTEST_FADE = 0.001f;
constexpr float FAINTEST_VOLUME = 1e-6f;  // stands in for 0 when a level is worked out from a volume

}  // namespace

void VolumeMixer::Set(engine::AudioSource& source, float targetVolume, float duration) {
    source.setMute(m_mute);
    // Keeps one entry per source, so two fades do not fight over its volume.
    Remove(source);
    if (duration <= 0) {
        source.setVolume(targetVolume * m_globalVolume);
        source.volume() > 0 ? source.Play() : source.Stop();
        return;
    }
    // Divides the global volume out again: 0.4 on the source at a global 0.5 is level 0.8, so the
    // fade starts without a jump.
    const float level = engine::Clamp01(source.volume() / std::max(m_globalVolume, FAINTEST_VOLUME));
    m_sources.push_back(
        {.source = &source, .speed = 1 / std::max(duration, SHORTEST_FADE), .from = level, .to = targetVolume});
    source.Play();
    Apply(m_sources.back());
}

void VolumeMixer::FadeOut(engine::AudioSource& source, float fadeTime) {
    const Fade* fade = Find(source);
    // A fade to silence is kept if it ends no later: at time 0.25 and speed 0.5 it has 1.5 seconds
    // left, so asking for 3 changes nothing and asking for 1 replaces it.
    if (!fade || fade->to > 0 || fadeTime < engine::Clamp01(1 - fade->time) / fade->speed) Set(source, 0, fadeTime);
}

void VolumeMixer::ManualUpdate(float dt) {
    for (Fade& fade : m_sources) {
        fade.time += fade.speed * dt;
        Apply(fade);
    }
    std::erase_if(m_sources, [](const Fade& fade) { return fade.time >= 1 || !fade.source; });
}

void VolumeMixer::SetGlobalVolume(float volume) {
    m_globalVolume = volume;
    for (const Fade& fade : m_sources) Apply(fade);
}

void VolumeMixer::Mute(bool mute) {
    m_mute = mute;
    for (const Fade& fade : m_sources) {
        if (fade.source) fade.source->setMute(mute);
    }
}

void VolumeMixer::Pause(bool paused) {
    for (const Fade& fade : m_sources) {
        if (fade.source) paused ? fade.source->Pause() : fade.source->Resume();
    }
}

void VolumeMixer::Remove(const engine::AudioSource& source) {
    std::erase_if(m_sources, [&source](const Fade& fade) { return fade.source == &source; });
}

VolumeMixer::Fade* VolumeMixer::Find(const engine::AudioSource& source) {
    const auto found = std::ranges::find_if(m_sources, [&source](const Fade& fade) { return fade.source == &source; });
    return found == m_sources.end() ? nullptr : &*found;
}

void VolumeMixer::Apply(const Fade& fade) const {
    if (!fade.source) return;
    const float volume = m_globalVolume * engine::Lerp(fade.from, fade.to, fade.time);
    fade.source->setVolume(volume);
    // A fade in may also start at 0, but must keep playing.
    if (volume <= 0 && fade.to <= 0) fade.source->Stop();
}

}  // namespace ks
