/*
 * Decodes sound files through libsndfile into 16-bit samples, chunk after chunk, from a position
 * that Rewind takes back to the start.
 */
#include "engine/audio/sound_file.h"

#include "engine/base/log.h"
#include "engine/math/scalar.h"

namespace engine {

std::optional<SoundFile> SoundFile::Open(const std::string& file) {
    SoundFile sound;
    sound.m_file.reset(sf_open(file.c_str(), SFM_READ, &sound.m_info));
    // SF_COUNT_MAX stands for an unknown length, from which seconds() could give nothing useful.
    const bool hasLength = sound.m_info.frames > 0 && sound.m_info.frames != SF_COUNT_MAX;
    if (sound.m_file && hasLength && sound.m_info.channels <= 2) return sound;
    LogError(file + ": " + (sound.m_file ? "expected a whole mono or stereo sound" : sf_strerror(nullptr)));
    return std::nullopt;
}

std::vector<std::int16_t> SoundFile::Read(float seconds) {
    // By way of floats: the library's own conversion wraps around where a lossy file overshoots.
    std::vector<float> decoded(static_cast<std::size_t>(CeilToInt(seconds * sampleRate())) * m_info.channels);
    // Cut to what was really read: less than asked for near the end, and nothing after it, which
    // is how a stream notices the end.
    decoded.resize(sf_read_float(m_file.get(), decoded.data(), std::ssize(decoded)));
    std::vector<std::int16_t> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(),
                           [](float sample) { return TruncateToInt(Clamp(sample, -1.0F, 1.0F) * INT16_MAX); });
    return samples;
}

void SoundFile::Rewind() { sf_seek(m_file.get(), 0, SEEK_SET); }

}  // namespace engine
