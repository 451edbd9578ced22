/*
 * Plays a file through a ring of short buffers: played ones are taken off the source, filled with
 * the next samples and queued again. Refill does this and is the one place that starts the source;
 * SetPlaying notes what is wanted, pauses at once and wakes the thread. The mutex guards those
 * notes, not the file or the spare buffers, which belong to whoever calls Refill.
 */
#include "engine/audio/streamed_channel.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float BUFFER_SECONDS = 0.25F;
constexpr std::chrono::milliseconds REFILL_INTERVAL{100};

}  // namespace

StreamedChannel::StreamedChannel(SoundFile file) : m_file(std::move(file)) {
    for (SampleBuffer& buffer : m_buffers) m_spare.push_back(&buffer);
}

StreamedChannel::~StreamedChannel() {
    // Stops and joins the thread first, as it uses the source and the buffers.
    m_thread = {};
    Detach();
}

void StreamedChannel::RefillInBackground() {
    m_thread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Refill();
            std::unique_lock lock(m_mutex);
            // A fresh start or a stop request cuts the wait short.
            m_wake.wait_for(lock, stop, REFILL_INTERVAL, [this] { return std::exchange(m_justStarted, false); });
        }
    });
}

void StreamedChannel::Refill() {
    // Asked first: a source that runs dry after this still holds played buffers, and starting it would repeat them.
    const bool idle = Query(AL_SOURCE_STATE) != AL_PLAYING;
    ReclaimPlayedBuffers();
    while (!m_spare.empty() && QueueNext()) m_spare.pop_back();

    const std::scoped_lock lock(m_mutex);
    // Starts only with something queued. The lock keeps a pause from slipping in between the check
    // and the start.
    if (m_playing && idle && m_spare.size() < m_buffers.size()) alSourcePlay(m_source);
}

void StreamedChannel::SetPlaying(bool playing) {
    const std::scoped_lock lock(m_mutex);
    m_playing = m_justStarted = playing;
    if (!playing) alSourcePause(m_source);
    m_wake.notify_one();
}

void StreamedChannel::ReclaimPlayedBuffers() {
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(m_source, 1, &id);
        const auto buffer = std::ranges::find(m_buffers, id, &SampleBuffer::id);
        if (buffer != m_buffers.end()) m_spare.push_back(&*buffer);
    }
}

bool StreamedChannel::QueueNext() {
    std::vector<std::int16_t> samples = m_file.Read(BUFFER_SECONDS);
    if (samples.empty() && m_looping) {
        m_file.Rewind();
        samples = m_file.Read(BUFFER_SECONDS);
    }
    if (samples.empty()) return false;
    m_spare.back()->Fill(samples, m_file);
    const ALuint id = m_spare.back()->id();
    alSourceQueueBuffers(m_source, 1, &id);
    return true;
}

}  // namespace engine
