/*
 * Brings finished sounds to a target loudness and writes them through the oven as encoded files.
 * Both savers measure loudness and peak, take one gain from them, and pass the scaled samples to
 * the encoder. Effects are also filtered and trimmed, before measuring, while music keeps its
 * length. Encoding goes through a temporary file whose bytes are read back whole.
 */
#include "kit/sound/mastering.h"

#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace baker::sound {
namespace {

constexpr float CEILING = -1.5f;   // decibels: leaves room for the overshoot of resampling and decoding
constexpr float TAIL_LEVEL = -54;  // decibels below the peak, where an effect is cut
constexpr float EFFECT_WINDOW = 0.2f;
constexpr float MUSIC_WINDOW = 3;
constexpr size_t BLOCK = 4096;  // the Vorbis encoder keeps what it is given on the stack

// The floor follows the peak: a peak of 1 cuts the end below about 0.002. The fade comes after the
// cut, so that the new end does not click.
Sound Trimmed(Sound sound) {
    const float floor = sound.peak() * FromDecibels(TAIL_LEVEL);
    while (!sound.samples.empty() && std::abs(sound.samples.back()) < floor) sound.samples.pop_back();
    return sound.faded(0.0005f, 0.01f);
}

float GainFor(float level, float loudness, float peak) {
    // Written as a negation so that NaN fails too.
    if (!(loudness > 0) || !std::isfinite(loudness)) Fail("the sound is silent or broken");
    // The smaller gain wins. At level -12, loudness 0.1 asks for 2.51, but a peak of 0.5 allows
    // only 1.68, so the sound ends up quieter than asked.
    return std::min(FromDecibels(level) / loudness, FromDecibels(CEILING) / peak);
}

std::string Encoded(const std::vector<float>& interleaved, int channels, int format) {
    const std::unique_ptr<FILE, int (*)(FILE*)> scratch(std::tmpfile(), std::fclose);
    if (!scratch) Fail("no temporary file for encoding");
    const int descriptor = fileno(scratch.get());
    SF_INFO info = {.samplerate = SAMPLE_RATE, .channels = channels, .format = format};
    // SF_FALSE leaves the descriptor open when the encoder closes, since it is still read below
    // and belongs to `scratch`.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_fd(descriptor, SFM_WRITE, &info, SF_FALSE), sf_close);
    if (!file) Fail("cannot encode: {}", sf_strerror(nullptr));
    for (size_t start = 0; start < interleaved.size(); start += BLOCK) {
        // Counts floats, not frames; the even block size keeps stereo pairs whole.
        const auto count = static_cast<sf_count_t>(std::min(BLOCK, interleaved.size() - start));
        if (sf_write_float(file.get(), &interleaved[start], count) != count)
            Fail("cannot encode: {}", sf_strerror(file.get()));
    }
    // Closing writes out what the encoder still holds, so it must come before the size is taken.
    file.reset();

    std::string bytes(static_cast<size_t>(lseek(descriptor, 0, SEEK_END)), '\0');
    if (pread(descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes))
        Fail("cannot read the encoded sound back");
    return bytes;
}

}  // namespace

void SaveEffect(Oven& oven, const std::string& path, const Sound& sound, float level) {
    // Padded first, so that the filter that takes out any offset can settle.
    const Sound clean = Trimmed((sound + Sound{}.delayed(sound.seconds() + 0.1f)).highPass(30));
    const float gain = GainFor(level, clean.loudness(EFFECT_WINDOW), clean.peak());
    oven.write(path + ".wav", Encoded((clean * gain).samples, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
}

void SaveMusic(Oven& oven, const std::string& path, const Stereo& music, float level) {
    const float loudness = (music.left + music.right).loudness(MUSIC_WINDOW) / 2;
    // One gain for both channels keeps the stereo balance, and the louder peak decides it. `right`
    // must be at least as long as `left`.
    const float gain = GainFor(level, loudness, std::max(music.left.peak(), music.right.peak()));
    std::vector<float> interleaved;
    interleaved.reserve(music.left.samples.size() * 2);
    for (size_t i = 0; i < music.left.samples.size(); ++i) {
        interleaved.push_back(music.left.samples[i] * gain);
        interleaved.push_back(music.right.samples[i] * gain);
    }
    oven.write(path + ".ogg", Encoded(interleaved, 2, SF_FORMAT_OGG | SF_FORMAT_VORBIS));
}

}  // namespace baker::sound
