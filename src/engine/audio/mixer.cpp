/*
 * Opens an OpenAL device, either the system's or a loopback that renders on demand, and makes the
 * channels that play on it. Clips shorter than STREAMED_FROM share one decoded buffer, cached by
 * instance id; the others get a stream with an open file of its own. A thread refills each stream
 * on a real device, while Render does so on a loopback.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/streamed_channel.h"

namespace engine {
namespace {

constexpr float STREAMED_FROM = 5;          // seconds
constexpr std::size_t RENDER_BLOCK = 4096;  // samples: far less than a stream has queued

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice() { return Open(alcOpenDevice(nullptr), nullptr, false); }

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), format, true);
}

std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, const ALCint* attributes, bool isLoopback) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes)) {
        return std::unique_ptr<Mixer>(new Mixer(device, context, isLoopback));
    }
    // No mixer has taken over the device yet, so it must be closed here.
    alcCloseDevice(device);
    return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : m_device(device), m_context(context), m_isLoopback(isLoopback) {
    // OpenAL calls act on the current context, so this must come before the distance model is set
    // and before any buffer or source is made.
    alcMakeContextCurrent(context);
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

Mixer::~Mixer() {
    // Deleting buffers needs the context, so the cache is emptied while it is still current. The
    // context must then be released before it is destroyed, and the device is closed last.
    m_samples.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

std::unique_ptr<Channel> Mixer::OpenChannel(const AudioClip& clip) {
    if (clip.length() >= STREAMED_FROM) return OpenStream(clip);
    auto samples = SamplesOf(clip);
    return samples ? std::make_unique<BufferedChannel>(std::move(samples)) : nullptr;
}

// Channels share ownership, so one that is playing keeps its samples; the next channel for this
// clip decodes the file again.
void Mixer::Forget(const AudioClip& clip) { m_samples.erase(clip.instanceId()); }

void Mixer::PlaceListener(Vec3 position, Vec3 forward, Vec3 up) {
    const Vec3 at = ToOpenAl(position);
    const Vec3 ahead = ToOpenAl(forward);
    const Vec3 above = ToOpenAl(up);
    const ALfloat orientation[] = {ahead.x, ahead.y, ahead.z, above.x, above.y, above.z};
    alListener3f(AL_POSITION, at.x, at.y, at.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void Mixer::SetSuspended(bool suspended) {
    // Pausing the device leaves the state of its sources as it is. A loopback needs nothing, since
    // it moves on only in Render.
    if (!m_isLoopback) suspended ? alcDevicePauseSOFT(m_device) : alcDeviceResumeSOFT(m_device);
}

void Mixer::Render(std::span<float> mix) {
    if (!m_isLoopback) return;
    std::erase_if(m_loopbackStreams, [](const Ref<StreamedChannel>& stream) { return !stream; });
    for (std::size_t start = 0; start < mix.size(); start += RENDER_BLOCK) {
        // Refilled before each block, so that a long request can't run the streams dry.
        for (const Ref<StreamedChannel>& stream : m_loopbackStreams) stream->Refill();
        const std::size_t count = std::min(RENDER_BLOCK, mix.size() - start);
        // OpenAL counts frames, a left and right pair each: 4096 samples are 2048 frames.
        alcRenderSamplesSOFT(m_device, &mix[start], static_cast<ALCsizei>(count / 2));
    }
}

std::unique_ptr<Channel> Mixer::OpenStream(const AudioClip& clip) {
    std::optional<SoundFile> file = SoundFile::Open(clip.file());
    if (!file) return nullptr;
    auto stream = std::make_unique<StreamedChannel>(std::move(*file));
    // A loopback mixes faster than real time, which no thread could keep up with.
    if (m_isLoopback) {
        m_loopbackStreams.emplace_back(stream.get());
    } else {
        stream->RefillInBackground();
    }
    return stream;
}

std::shared_ptr<const SampleBuffer> Mixer::SamplesOf(const AudioClip& clip) {
    // A file that can't be opened leaves a null entry, so it is neither tried nor logged again
    // until Forget erases it.
    const auto [entry, isNew] = m_samples.try_emplace(clip.instanceId());
    if (std::optional<SoundFile> file = isNew ? SoundFile::Open(clip.file()) : std::nullopt) {
        auto samples = std::make_shared<SampleBuffer>();
        samples->Fill(file->Read(clip.length()), *file);
        entry->second = std::move(samples);
    }
    return entry->second;
}

}  // namespace engine
