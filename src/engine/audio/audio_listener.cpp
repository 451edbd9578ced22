/*
 * Keeps the shared list of enabled listeners in the order they were enabled, newest last.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_state.h"

namespace engine {

void AudioListener::OnEnable() { TheAudioState().listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(TheAudioState().listeners, this); }

}  // namespace engine
