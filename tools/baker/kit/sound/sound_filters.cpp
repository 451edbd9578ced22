/*
 * Filters sounds sample by sample and builds echoes and room tails out of delayed copies of them.
 * The three pass filters share one loop and differ only in which of its outputs they keep. A
 * reverberation is a separate, longer buffer: parallel feedback lines are summed into it, then
 * diffusers smear it in place one after another, and a high-pass clears the low end.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "kit/sound/sound.h"

namespace baker::sound {
namespace {

constexpr size_t RETUNE_INTERVAL = 16;  // samples
constexpr float INAUDIBLE = 1e-15f;     // keeps dying feedback out of the slow, denormal range

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable however fast it is swept.
Sound Filtered(Sound sound, Pass pass, const Curve& frequency, float resonance) {
    const float damping = 1 / resonance;
    float tuning = 0, scale = 0, bandState = 0, lowState = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        // The tangent is costly, so the cutoff is read once in 16 samples and holds between.
        if (i % RETUNE_INTERVAL == 0) {
            // The tangent runs to infinity at half the sample rate, so the share stops at 0.45,
            // which is 19845 Hz.
            const float share = std::min(frequency.at(ToSeconds(i)) / SAMPLE_RATE, 0.45f);
            tuning = std::tan(std::numbers::pi_v<float> * share);
            scale = 1 / (1 + tuning * (tuning + damping));
        }
        // The sign alternates so that the tiny offset does not add up to a steady shift in the
        // filter's states.
        const float noiseFloor = i % 2 == 0 ? INAUDIBLE : -INAUDIBLE;
        const float high = (sound.samples[i] + noiseFloor - (damping + tuning) * bandState - lowState) * scale;
        const float band = tuning * high + bandState;
        const float low = tuning * band + lowState;
        bandState = band + tuning * high;
        lowState = low + tuning * band;
        // The band output peaks at `resonance`, so multiplying by `damping` brings its centre back
        // to a gain of 1.
        sound.samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
    }
    return sound;
}

/// Adds the sound as it bounces between two walls, duller each time.
void AddReflections(std::vector<float>& wet, const std::vector<float>& dry, size_t delay, float seconds) {
    constexpr float BRIGHTNESS = 0.6f;
    // A trip of 1087 samples lasts about 25 ms, so for a 1 second tail each trip loses about 1.5
    // dB.
    const float feedback = FromDecibels(-60 * ToSeconds(delay) / seconds);
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t i = 0, tap = 0; i < wet.size(); ++i, tap = tap + 1 == delay ? 0 : tap + 1) {
        // The tap is read before it is overwritten below, which makes the delay exactly `delay`
        // samples.
        wet[i] += line[tap];
        dulled += (line[tap] - dulled) * BRIGHTNESS;
        line[tap] = (i < dry.size() ? dry[i] : 0) + dulled * feedback + INAUDIBLE;
    }
}

/// Smears single reflections into a wash without colouring them.
void Diffuse(std::vector<float>& samples, size_t delay) {
    constexpr float FEEDBACK = 0.6f;
    std::vector<float> line(delay);
    for (size_t i = 0, tap = 0; i < samples.size(); ++i, tap = tap + 1 == delay ? 0 : tap + 1) {
        const float stored = samples[i] + line[tap] * FEEDBACK;
        // Feeding back and subtracting with the same factor makes an all-pass: it spreads sound in
        // time but keeps each frequency's level.
        samples[i] = line[tap] - stored * FEEDBACK;
        line[tap] = stored;
    }
}

}  // namespace

Sound Sound::lowPass(const Curve& cutoff, float resonance) const {
    return Filtered(*this, Pass::Low, cutoff, resonance);
}

Sound Sound::highPass(const Curve& cutoff, float resonance) const {
    return Filtered(*this, Pass::High, cutoff, resonance);
}

Sound Sound::bandPass(const Curve& center, float resonance) const {
    return Filtered(*this, Pass::Band, center, resonance);
}

Sound Sound::echoed(float delay, float feedback) const {
    Sound sound = *this;
    size_t start = ToSamples(delay);
    // A feedback of 0.5 gives six echoes, since 0.5^6 is about 0.016 and the next falls below
    // 0.01. The feedback has to be below 1 for the loop to end.
    for (float gain = feedback; gain > FromDecibels(-40); gain *= feedback, start += ToSamples(delay)) {
        sound.add(*this, start, gain);
    }
    return sound;
}

Sound Sound::reverberation(float seconds, int variant) const {
    // Primes, so that the reflections never line up into a pitch.
    constexpr std::array<size_t, 8> WALLS = {1087, 1213, 1327, 1451, 1579, 1709, 1861, 2003};
    constexpr std::array<size_t, 4> DIFFUSERS = {523, 401, 283, 149};
    const size_t shift = static_cast<size_t>(variant) * 30;
    Sound wet{std::vector<float>(samples.size() + ToSamples(seconds))};
    for (const size_t delay : WALLS) AddReflections(wet.samples, samples, delay + shift, seconds);
    for (const size_t delay : DIFFUSERS) Diffuse(wet.samples, delay + shift);
    // With eight walls the factor is 0.25.
    return wet.highPass(160) * (1.0f / WALLS.size() * 2);
}

Sound Sound::inRoom(float seconds, float wetness) const { return *this + reverberation(seconds) * wetness; }

}  // namespace baker::sound
