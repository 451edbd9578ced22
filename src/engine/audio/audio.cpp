/*
 * Drives the sources and the listener through one shared state, whose mixer exists only while an
 * AudioOutput does and may be null even then. Without a mixer the sources still advance, so sound
 * goes on in silence.
 */
#include "engine/audio/audio.h"

#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_state.h"
#include "engine/base/log.h"
#include "engine/scene/transform.h"

namespace engine {

// Never freed, like the scene whose components it lists.
AudioState& TheAudioState() {
    static auto* const state = new AudioState;
    return *state;
}

void Audio::Update(float seconds) {
    AudioState& state = TheAudioState();
    // The exchange stands first so that the flag is cleared in any case. The first update after a
    // resume passes no time either.
    if (std::exchange(state.justResumed, false) || state.suspended) seconds = 0;
    if (state.mixer && !state.listeners.empty()) {
        const Transform& ears = state.listeners.back()->transform();
        state.mixer->PlaceListener(ears.position(), ears.forward(), ears.up());
    }
    state.sources.ForEach([seconds](AudioSource& source) { source.Advance(seconds); });
}

void Audio::SetSuspended(bool suspended) {
    AudioState& state = TheAudioState();
    if (suspended == std::exchange(state.suspended, suspended)) return;
    state.justResumed = !suspended;
    if (state.mixer) state.mixer->SetSuspended(suspended);
}

AudioOutput::AudioOutput(Kind kind) {
    AudioState& state = TheAudioState();
    if (state.mixer) Fatal("there is a sound output already");
    state.mixer = kind == Kind::Device ? Mixer::OpenDevice() : Mixer::OpenLoopback(LOOPBACK_RATE);
    if (!state.mixer) LogWarning("no sound device: going on in silence");
    // A mixer opened during a pause must be told here, as SetSuspended returns early when the
    // state doesn't change.
    if (state.mixer && state.suspended) state.mixer->SetSuspended(true);
}

AudioOutput::~AudioOutput() {
    // Sources let go of the mixer before it is destroyed.
    TheAudioState().sources.ForEach([](AudioSource& source) { source.Disconnect(); });
    TheAudioState().mixer.reset();
}

std::vector<float> AudioOutput::ReadMix(float seconds) {
    const AudioState& state = TheAudioState();
    // Two floats for each sample frame, all zero at first, so the result is silence of full length
    // when nothing is rendered.
    std::vector<float> mix(2 * static_cast<std::size_t>(RoundToInt(seconds * LOOPBACK_RATE)));
    if (state.mixer && !state.suspended) state.mixer->Render(mix);
    return mix;
}

}  // namespace engine
