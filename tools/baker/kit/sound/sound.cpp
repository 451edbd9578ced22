/*
 * Processes mono samples: gains over time, mixing, distortion and loudness measurement. The
 * shaping methods work on a copy and return it, so they can be chained, while `add` changes the
 * sound in place. Most time-based effects pass a gain function to `Scaled`.
 */
#include "kit/sound/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker::sound {
namespace {

constexpr float ONSET = 0.001f;

// Calls `gainAt` once for each sample, in order; `fluttered` relies on this to advance its phase.
template <class GainAt>
Sound Scaled(Sound sound, GainAt gainAt) {
    for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] *= gainAt(ToSeconds(i));
    return sound;
}

}  // namespace

float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

float Sound::peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The level of the loudest window, as a root mean square, after filters that favour high sounds.
// The sum slides along: a sample enters as the one `length` before it leaves. The divisor is the
// full window, so a sound half as long counts with half the energy.
float Sound::loudness(float window) const {
    const std::vector<float> heard = (highPass(60, 0.5f) + highPass(2000, 0.5f) * 0.7f).samples;
    const size_t length = ToSamples(window);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= length) energy -= heard[i - length] * heard[i - length];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(length)));
}

void Sound::add(const Sound& other, size_t start, float gain) {
    // Grows the sound with silence if needed, and never shortens it.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

Sound Sound::delayed(float seconds) const {
    Sound later;
    later.add(*this, ToSamples(seconds));
    return later;
}

Sound Sound::shaped(const Curve& volume) const {
    return Scaled(*this, [&](float time) { return volume.at(time); });
}

Sound Sound::decayed(float seconds) const {
    // Chosen so that the gain is 1/1000 after `seconds`; the sound's length does not change.
    const float rate = std::log(FromDecibels(-60)) / seconds;
    return Scaled(*this, [&](float time) { return std::exp(rate * time); }).faded(ONSET, 4 * ONSET);
}

Sound Sound::faded(float attack, float release) const {
    const float end = seconds();
    // The lowest ramp wins, so in a sound too short for both fades they meet below full level.
    return Scaled(*this, [&](float time) { return std::min({1.0f, time / attack, (end - time) / release}); });
}

Sound Sound::fluttered(const Curve& rate, float depth) const {
    double phase = 0;
    return Scaled(*this, [&](float time) {
        // Summed step by step, so a changing rate bends the wave without jumps. The gain swings
        // between 1 and 1 - `depth`.
        phase += 2 * std::numbers::pi * rate.at(time) / SAMPLE_RATE;
        return 1 - depth * static_cast<float>(0.5 - 0.5 * std::cos(phase));
    });
}

Sound Sound::normalized() const {
    const float level = peak();
    return level > 0 ? *this * (1 / level) : *this;
}

Sound Sound::reversed() const { return {{samples.rbegin(), samples.rend()}}; }

Sound Sound::driven(float amount) const {
    // Normalized first, so that `amount` alone sets the distortion, whatever the input level.
    // Dividing by the ceiling brings the peak back to 1: with an amount of 2, a sample of 0.5
    // becomes about 0.79.
    Sound sound = normalized();
    const float ceiling = std::tanh(amount);
    for (float& sample : sound.samples) sample = std::tanh(sample * amount) / ceiling;
    return sound;
}

Sound operator+(Sound first, const Sound& second) {
    first.add(second);
    return first;
}

Sound operator*(Sound sound, float gain) {
    for (float& sample : sound.samples) sample *= gain;
    return sound;
}

}  // namespace baker::sound
