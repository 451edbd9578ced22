#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/channel.h"
#include "engine/base/ref.h"

namespace engine {

/// A channel that decodes its file as it plays, about a second ahead.
class StreamedChannel final : public Channel, public Tracked {
public:
    explicit StreamedChannel(SoundFile file);
    ~StreamedChannel() override;

    /// From now on a thread of its own refills it, so that neither costs nor waits for frames.
    void RefillInBackground();
    void Refill();

    void SetLooping(bool looping) override { m_looping = looping; }
    void SetPlaying(bool playing) override;

private:
    void ReclaimPlayedBuffers();
    bool QueueNext();

    SoundFile m_file;
    std::array<SampleBuffer, 4> m_buffers;
    std::vector<SampleBuffer*> m_spare;
    std::atomic<bool> m_looping = false;

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    bool m_playing = false;
    bool m_justStarted = false;
    std::jthread m_thread;
};

}  // namespace engine
