/*
 * Wraps OpenAL's sources and buffers. A channel begins flat, at a position relative to the
 * listener, until Place turns it into a spatial one. A buffered channel gives its source the whole
 * sound as one buffer, which it shares with other channels of the same clip.
 */
#include "engine/audio/channel.h"

#include <AL/alext.h>

namespace engine {

void SampleBuffer::Fill(std::span<const std::int16_t> samples, const SoundFile& format) {
    alBufferData(m_id, format.isStereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.sampleRate());
}

// When OpenAL has no source left the id stays 0, on which every call fails harmlessly: that sound is not heard.
Channel::Channel() {
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo goes straight to left and right
}

Channel::~Channel() { alDeleteSources(1, &m_source); }

void Channel::SetGain(float gain) { alSourcef(m_source, AL_GAIN, gain); }

void Channel::Place(Vec3 position, float minDistance, float maxDistance) {
    const Vec3 at = ToOpenAl(position);
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, AL_FALSE);
    // Left to itself, OpenAL Soft spatializes only mono sound; this places stereo clips too.
    alSourcei(m_source, AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
    alSource3f(m_source, AL_POSITION, at.x, at.y, at.z);
    // Keeps room for the sound to fade: a minimum of 30 with a maximum of 40 becomes 20, so it
    // fades from 20 to 40.
    alSourcef(m_source, AL_REFERENCE_DISTANCE, std::min(minDistance, maxDistance / 2));
    alSourcef(m_source, AL_MAX_DISTANCE, maxDistance);
}

ALint Channel::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(m_source, property, &value);
    return value;
}

void Channel::Detach() {
    alSourceStop(m_source);
    alSourcei(m_source, AL_BUFFER, 0);
}

BufferedChannel::BufferedChannel(std::shared_ptr<const SampleBuffer> samples) : m_samples(std::move(samples)) {
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_samples->id()));
}

void BufferedChannel::SetLooping(bool looping) { alSourcei(m_source, AL_LOOPING, looping); }

void BufferedChannel::SetPlaying(bool playing) {
    if (!playing) return alSourcePause(m_source);
    const ALint state = Query(AL_SOURCE_STATE);
    // alSourcePlay rewinds a source that is playing or stopped, so a sound that is under way or
    // has reached its end is left alone.
    if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(m_source);
}

}  // namespace engine
