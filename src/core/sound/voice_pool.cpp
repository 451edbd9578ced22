/*
 * Shares a fixed number of voices among requests in one pass per update: fades advance, ended
 * voices leave, then waiting requests are taken from the strongest down until one fails. A
 * displaced voice lives on in the mixer alone until its fade ends. Requests do not carry over to a
 * later update unless the pool is paused.
 */
#include "core/sound/voice_pool.h"

#include <algorithm>

#include "core/data/array.h"
#include "core/sound/sound.h"
#include "engine/audio/audio_source.h"

namespace ks {

void VoicePool::Request(engine::AudioSource& source, int priority) { m_waiting.push_back({&source, priority}); }

void VoicePool::Stop(engine::AudioSource& source) {
    Forget(source);
    // A fade left in the mixer would go on changing the volume of the stopped source.
    m_mixer.Remove(source);
    source.Stop();
}

void VoicePool::FadeOut(engine::AudioSource& source, float fadeTime) {
    Forget(source);
    if (source.isPlaying()) m_mixer.FadeOut(source, fadeTime);
}

void VoicePool::StopAll() {
    for (const Game3DSound& voice : m_playing) {
        if (voice.source) voice.source->Stop();
    }
    m_playing.clear();
    m_waiting.clear();
    m_mixer.RemoveAll();
}

void VoicePool::SetPaused(bool paused) {
    m_paused = paused;
    for (const Game3DSound& voice : m_playing) {
        if (voice.source) paused ? voice.source->Pause() : voice.source->Resume();
    }
    // A displaced or dismissed voice is no longer among them, but it sounds until its fade ends.
    m_mixer.Pause(paused);
}

void VoicePool::ManualUpdate(float dt) {
    if (m_paused) return;
    m_mixer.ManualUpdate(dt);
    StartRequests(DropEndedVoices());
    m_waiting.clear();
}

void VoicePool::Forget(const engine::AudioSource& source) {
    for (std::vector<Game3DSound>* list : {&m_playing, &m_waiting}) {
        const auto entry = std::ranges::find_if(*list, [&](const Game3DSound& it) { return it.source == &source; });
        if (entry != list->end()) utils::SwapRemove(*list, entry - list->begin());
    }
}

std::optional<std::size_t> VoicePool::DropEndedVoices() {
    std::optional<std::size_t> weakest;
    // Backwards, so the entry that closes a gap has already been examined.
    for (std::size_t i = m_playing.size(); i-- > 0;) {
        const Game3DSound& voice = m_playing[i];
        if (!voice.source || !voice.source->isPlaying()) {
            utils::SwapRemove(m_playing, i);
            // With 4 voices, `weakest` at 3 and entry 1 ended, entry 3 moves to 1 and the size
            // becomes 3, matching `weakest`.
            if (weakest == m_playing.size()) weakest = i;  // it was the entry that closed the gap
        } else if (!weakest || voice.priority < m_playing[*weakest].priority) {
            weakest = i;
        }
    }
    return weakest;
}

void VoicePool::StartRequests(std::optional<std::size_t> weakest) {
    while (!m_waiting.empty()) {
        const Game3DSound request = TakeStrongestRequest();
        if (!request.source) continue;

        if (m_playing.size() < Sound::MAX_3D_SOUND) {
            m_playing.push_back(request);
        } else {
            Game3DSound& victim =
                weakest ? m_playing[*weakest] : *std::ranges::min_element(m_playing, {}, &Game3DSound::priority);
            // Requests come in falling priority, so the rest would lose too; an equal priority
            // does not displace.
            if (victim.priority >= request.priority) return;
            m_mixer.FadeOut(*victim.source, Sound::DEFAULT_CROSSFADE_OUT);
            victim = request;
            // The index now points at the new voice, so the next round searches afresh.
            weakest.reset();
        }
        m_mixer.Set(*request.source, 1, Sound::DEFAULT_CROSSFADE_IN);
    }
}

// Needs a waiting request. Of equal ones the first wins and the last takes its place, so A, B, C
// leave as A, C, B.
VoicePool::Game3DSound VoicePool::TakeStrongestRequest() {
    const auto strongest = std::ranges::max_element(m_waiting, {}, &Game3DSound::priority);
    const Game3DSound request = *strongest;
    utils::SwapRemove(m_waiting, strongest - m_waiting.begin());
    return request;
}

}  // namespace ks
