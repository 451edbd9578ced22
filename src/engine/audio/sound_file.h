#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A sound file being decoded to 16-bit samples.
class SoundFile {
public:
    /// Nothing, and logged, unless the file holds mono or stereo sound.
    static std::optional<SoundFile> Open(const std::string& file);

    int sampleRate() const { return m_info.samplerate; }
    bool isStereo() const { return m_info.channels == 2; }
    float seconds() const { return static_cast<float>(m_info.frames) / static_cast<float>(m_info.samplerate); }

    /// Up to `seconds` more, channels in turn; empty at the end.
    std::vector<std::int16_t> Read(float seconds);
    void Rewind();

private:
    SF_INFO m_info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> m_file{nullptr, sf_close};
};

}  // namespace engine
