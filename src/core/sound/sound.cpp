/*
 * Routes the game's audio calls to three outlets: a flat source for one-shots, the voice pool for
 * positional sources, and the music channel. Their state is global to the program. Calls that need
 * the objects made by `Init` check for them or reach code that does nothing while idle. The pool
 * and the channel advance through `ManualUpdate`, so positional requests and fades depend on it
 * being called regularly.
 */
#include "core/sound/sound.h"

#include "core/sound/music_channel.h"
#include "core/sound/voice_pool.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"

namespace ks {

namespace {

engine::Ref<engine::AudioListener> g_listener;
engine::Ref<engine::AudioSource> g_soundSource;
bool g_soundEnabled = true;
float g_soundVolume = 1;
VoicePool g_voices;
MusicChannel g_music;
bool g_initialized = false;

engine::GameObject& CreateKept(std::string name) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name));
    object.KeepAcrossScenes();
    return object;
}

engine::AudioSource& CreateSource(std::string name, engine::GameObject& parent) {
    return engine::GameObject::Create(std::move(name), &parent.transform()).AddComponent<engine::AudioSource>();
}

}  // namespace

void Sound::Init() {
    if (g_initialized) return;
    engine::GameObject& root = CreateKept("@sound");
    g_listener = &CreateKept("@sound_listener").AddComponent<engine::AudioListener>();
    g_soundSource = &CreateSource("@sound", root);
    // Sound may have been switched off before the source existed.
    g_soundSource->setMute(!g_soundEnabled);
    g_music.Init(CreateSource("@music", root));
    g_initialized = true;
}

// A `dt` of 0 freezes the voice fades while a music fade goes on with its own step.
void Sound::ManualUpdate(float dt, float crossfadeDT) {
    g_voices.ManualUpdate(dt);
    g_music.ManualUpdate(crossfadeDT);
}

void Sound::Pause(bool pause) {
    if (!g_initialized) return;
    g_music.Pause(pause);
    // Coming back must not unmute voices while the player has sound off.
    g_voices.mixer().Mute(pause || !g_soundEnabled);
}

void Sound::SetListenerPos(engine::Vec3 position, engine::Quat rotation) {
    if (g_initialized) g_listener->transform().SetPose(position, rotation);
}

bool Sound::soundEnabled() { return g_soundEnabled; }

void Sound::setSoundEnabled(bool enabled) {
    g_soundEnabled = enabled;
    // The mixer holds the mute state itself and needs no `Init`; the flat source does.
    g_voices.mixer().Mute(!enabled);
    if (g_initialized) g_soundSource->setMute(!enabled);
}

float Sound::soundVolume() { return g_soundVolume; }

void Sound::setSoundVolume(float volume) {
    g_soundVolume = engine::Clamp01(volume);
    g_voices.mixer().SetGlobalVolume(g_soundVolume);
}

bool Sound::musicEnabled() { return g_music.enabled(); }

void Sound::setMusicEnabled(bool enabled) {
    if (g_initialized) g_music.setEnabled(enabled);
}

float Sound::musicVolume() { return g_music.volume(); }

void Sound::setMusicVolume(float volume) {
    if (g_initialized) g_music.setVolume(engine::Clamp01(volume));
}

void Sound::PlaySound(engine::AudioClip* clip) {
    // The volume goes with each call, as `setSoundVolume` tells the mixer but not the flat source.
    if (g_initialized && g_soundEnabled && clip) g_soundSource->PlayOneShot(clip, g_soundVolume);
}

void Sound::PlayGame3DSoundClip(engine::AudioSource* sound, engine::AudioClip* clip, bool loop, int priority) {
    if (!g_initialized || !g_soundEnabled || !sound || !clip) return;
    // Takes the source out of the pool first, so that it does not end up with two entries.
    g_voices.Stop(*sound);
    // A voice that fades in takes its starting level from the source's volume, hence silence here.
    sound->setVolume(0);
    sound->setClip(clip);
    sound->setLoop(loop);
    g_voices.Request(*sound, priority);
}

void Sound::RemoveGame3DSound(engine::AudioSource* sound) {
    if (g_initialized && sound) g_voices.Stop(*sound);
}

void Sound::RemoveGame3DSound(engine::AudioSource* sound, float fade) {
    if (g_initialized && sound) g_voices.FadeOut(*sound, fade);
}

void Sound::RemoveAllGame3DSounds() { g_voices.StopAll(); }

void Sound::PauseAllGame3DSounds() {
    if (g_initialized) g_voices.SetPaused(true);
}

void Sound::UnpauseAllGame3DSounds() { g_voices.SetPaused(false); }

void Sound::PlayMusic(engine::AudioClip* music, bool loop, float fadeTime) {
    if (g_initialized && music) g_music.Play(*music, loop, fadeTime);
}

// Needs no check: before `Init` no track can be playing, and the channel then ignores the call.
void Sound::FadeMusic(float fadeTime) { g_music.Fade(fadeTime); }

void Sound::StopMusic() { g_music.Stop(); }

void Sound::SetMusicVolumeMultiplier(float multiplier) {
    if (g_initialized) g_music.SetVolumeMultiplier(multiplier);
}

bool Sound::isMusicPlaying() { return g_music.isPlaying(); }

}  // namespace ks
