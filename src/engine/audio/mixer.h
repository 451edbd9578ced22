#pragma once

#include <AL/alc.h>

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/channel.h"
#include "engine/base/ref.h"

namespace engine {

class AudioClip;
class StreamedChannel;

/// An open OpenAL device with the samples it has decoded. Its channels must go before it does.
class Mixer {
public:
    /// Null when there is no such device.
    static std::unique_ptr<Mixer> OpenDevice();
    static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);

    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Null, and logged, when the clip's file has become unreadable.
    std::unique_ptr<Channel> OpenChannel(const AudioClip& clip);
    /// Frees the clip's samples as soon as no channel plays them.
    void Forget(const AudioClip& clip);

    void PlaceListener(Vec3 position, Vec3 forward, Vec3 up);
    void SetSuspended(bool suspended);
    /// Mixes a loopback's next samples, left and right in turn. Does nothing on a real device.
    void Render(std::span<float> mix);

private:
    Mixer(ALCdevice* device, ALCcontext* context, bool isLoopback);

    static std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes, bool isLoopback);
    std::unique_ptr<Channel> OpenStream(const AudioClip& clip);
    std::shared_ptr<const SampleBuffer> SamplesOf(const AudioClip& clip);

    ALCdevice* m_device;
    ALCcontext* m_context;
    bool m_isLoopback;
    std::unordered_map<int, std::shared_ptr<const SampleBuffer>> m_samples;  // by the clip's instance id
    std::vector<Ref<StreamedChannel>> m_loopbackStreams;
};

}  // namespace engine
