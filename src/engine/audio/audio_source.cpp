/*
 * Keeps a list of voices, one for each playing of a clip, whose clocks advance by the seconds
 * passed in whether or not a channel makes them heard. Start adds a voice and opens its channel if
 * there is a mixer; Advance moves the clocks, drops voices that have rung out and passes the
 * settings on to the channels. Pausing acts on the whole source, clip and one-shots alike.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_state.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// The device runs a little behind the clock, so a voice that has ended keeps its channel for this many seconds more.
constexpr double RING_OUT = 1;

}  // namespace

/// One playing of a clip.
struct AudioSource::Voice {
    double length = 0;
    float volume = 1;
    bool isOneShot = false;
    double time = 0;
    std::unique_ptr<Channel> channel;  ///< Null in silence.

    bool ended() const { return time >= length; }
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::setClip(AudioClip* clip) {
    _Clip = clip;
    // One-shots play on; the old clip's voice goes, and its channel with it.
    std::erase_if(m_voices, [](const Voice& voice) { return !voice.isOneShot; });
}

void AudioSource::setVolume(float volume) {
    _Volume = Clamp01(volume);
    ApplySettings();
}

void AudioSource::setLoop(bool loop) {
    _Loop = loop;
    ApplySettings();
}

void AudioSource::setMute(bool mute) {
    _Mute = mute;
    ApplySettings();
}

void AudioSource::Play() {
    // Comes first so that a paused clip goes on where it was; a new voice starts only if the clip
    // has no unfinished one.
    Resume();
    if (_Clip && !clipVoice()) Start(*_Clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volume) {
    if (clip) Start(*clip, volume, true);
}

// A source with nothing left to play isn't put on hold, so a later one-shot is heard at once.
void AudioSource::Pause() { SetPaused(isPlaying() || m_paused); }

void AudioSource::Resume() { SetPaused(false); }

void AudioSource::Stop() {
    m_voices.clear();
    m_paused = false;
}

bool AudioSource::isPlaying() const { return !m_paused && !std::ranges::all_of(m_voices, &Voice::ended); }

float AudioSource::time() const {
    const Voice* voice = clipVoice();
    return voice ? static_cast<float>(voice->time) : 0;
}

void AudioSource::OnEnable() {
    TheAudioState().sources.Add(this);
    if (_PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    TheAudioState().sources.Remove(this);
}

void AudioSource::Start(AudioClip& clip, float volume, bool isOneShot) {
    if (!running()) return;
    clip.MarkUsed();
    Voice& voice = m_voices.emplace_back(Voice{clip.length(), volume, isOneShot});
    // With no mixer or no channel, the voice still keeps time in silence.
    if (const auto& mixer = TheAudioState().mixer) voice.channel = mixer->OpenChannel(clip);
    // Gain, looping and place must be set before the channel starts, or its first moments would
    // sound wrong.
    ApplySettings();
    if (voice.channel && !m_paused) voice.channel->SetPlaying(true);
}

void AudioSource::Advance(float seconds) {
    if (m_paused) return;
    for (Voice& voice : m_voices) {
        // A voice of length 0 counts as ended from the start, so fmod never gets a zero divisor.
        const bool loops = _Loop && !voice.isOneShot && !voice.ended();
        // In a 2-second clip at 1.9, a step of 0.3 gives 0.2 when looping. Otherwise it gives 2.2:
        // the voice has ended, but stays until its time passes 3.
        voice.time = loops ? std::fmod(voice.time + seconds, voice.length) : voice.time + seconds;
    }
    std::erase_if(m_voices, [](const Voice& voice) { return voice.time > voice.length + RING_OUT; });
    ApplySettings();
}

void AudioSource::SetPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    for (const Voice& voice : m_voices) {
        if (voice.channel) voice.channel->SetPlaying(!paused);
    }
}

void AudioSource::ApplySettings() {
    for (const Voice& voice : m_voices) {
        if (!voice.channel) continue;
        voice.channel->SetGain(_Mute ? 0 : Clamp01(_Volume * voice.volume));
        voice.channel->SetLooping(_Loop && !voice.isOneShot && !voice.ended());
        if (_Spatial) voice.channel->Place(transform().position(), _MinDistance, _MaxDistance);
    }
}

void AudioSource::Disconnect() {
    // The voices stay and keep time; only their channels go, as they must before the mixer does.
    for (Voice& voice : m_voices) voice.channel.reset();
}

const AudioSource::Voice* AudioSource::clipVoice() const {
    const auto found = std::ranges::find_if(m_voices, [](const Voice& it) { return !it.isOneShot && !it.ended(); });
    return found == m_voices.end() ? nullptr : &*found;
}

}  // namespace engine
