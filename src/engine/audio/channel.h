#pragma once

#include <AL/al.h>

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/sound_file.h"
#include "engine/math/vector.h"

namespace engine {

/// OpenAL's space is right-handed.
inline Vec3 ToOpenAl(Vec3 v) { return {v.x, v.y, -v.z}; }

/// Decoded samples in OpenAL's keeping.
class SampleBuffer {
public:
    SampleBuffer() { alGenBuffers(1, &m_id); }
    ~SampleBuffer() { alDeleteBuffers(1, &m_id); }
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    ALuint id() const { return m_id; }
    void Fill(std::span<const std::int16_t> samples, const SoundFile& format);

private:
    ALuint m_id = 0;
};

/// One sound in the mix, silent until `SetPlaying` and cut off when destroyed. Flat unless it is placed.
class Channel {
public:
    Channel();
    virtual ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void SetGain(float gain);
    void Place(Vec3 position, float minDistance, float maxDistance);
    virtual void SetLooping(bool looping) = 0;
    /// Pauses or goes on; never rewinds.
    virtual void SetPlaying(bool playing) = 0;

protected:
    ALint Query(ALenum property) const;
    /// Lets go of the buffers, which can't be freed while a source has them.
    void Detach();

    ALuint m_source = 0;
};

/// A channel whose whole sound is in memory.
class BufferedChannel final : public Channel {
public:
    explicit BufferedChannel(std::shared_ptr<const SampleBuffer> samples);
    ~BufferedChannel() override { Detach(); }

    void SetLooping(bool looping) override;
    void SetPlaying(bool playing) override;

private:
    std::shared_ptr<const SampleBuffer> m_samples;
};

}  // namespace engine
