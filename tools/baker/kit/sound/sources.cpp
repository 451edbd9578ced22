/*
 * Generates raw sounds from oscillators and seeded noise. The basic sources pass a callback to one
 * sampling loop, and the callback carries phase, strength or random state from sample to sample.
 * The richer ones build on these results with filters, mixing and a final normalization. The
 * number and order of random draws are part of a sound: an extra draw changes everything after it
 * for the same seed.
 */
#include "kit/sound/sources.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace baker::sound {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;

/// Evenly spread over -1 to 1, and the same with every standard library.
class Jitter {
public:
    explicit Jitter(unsigned seed) : m_engine(seed) {}
    // The standard fixes the engine's output but not that of its distributions, so the 32 bits are
    // scaled by hand: dividing by 2^31 gives 0 to 2, then 1 is taken off.
    float operator()() { return static_cast<float>(m_engine()) / 2147483648.0f - 1; }

private:
    std::mt19937 m_engine;
};

// Calls `sampleAt` once per sample in rising time order, which callbacks with running state rely
// on.
template <class SampleAt>
Sound Generated(float seconds, SampleAt sampleAt) {
    Sound sound{std::vector<float>(ToSamples(seconds))};
    for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = sampleAt(ToSeconds(i));
    return sound;
}

/// The jump is rounded over one sample on each side, or high notes would fold back as dissonance.
float Saw(float phase, float step) {
    // `step` is the phase covered by one sample. At the jump both corrections bring the ramp to 0:
    // -1 + 1 just after it and 1 - 1 just before it.
    const float ramp = 2 * phase - 1;
    if (phase < step) return ramp + std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2.0f);
    return ramp;
}

float SampleOf(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine: return std::sin(TURN * phase);
        // The shift of 0.75 makes it start at 0 and rise like the sine: 1 at a phase of 0.25, 0 at
        // 0.5 and -1 at 0.75.
        case Wave::Triangle: return 4 * std::abs(std::fmod(phase + 0.75f, 1.0f) - 0.5f) - 1;
        case Wave::Saw: return Saw(phase, step);
        // Two saws half a turn apart differ by a constant, -1 in the first half and 1 in the
        // second, and both edges keep the saw's rounding.
        case Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
    }
    return 0;
}

Sound VocalFolds(float seconds, const Throat& throat) {
    Jitter jitter(throat.seed);
    float phase = 0, stretch = 1, strength = 1, drift = 0;
    bool oddPulse = false;
    return Generated(seconds, [&](float time) {
        const float step = throat.pitch.at(time) * stretch / SAMPLE_RATE;
        phase += step;
        // Length and strength are drawn only here, as a pulse begins, so they hold for the whole
        // pulse.
        if (phase >= 1) {
            phase -= 1;
            oddPulse = !oddPulse;  // weakening every other pulse adds the octave below, which is heard as a growl
            // A random walk that leaks 5% a pulse, so it stays within 0.012 / 0.05 = 0.24. It runs
            // without any rasp too, so even a clean voice wanders a little.
            drift = drift * 0.95f + jitter() * 0.012f;
            stretch = 1 + drift + jitter() * 0.22f * throat.rasp;
            // With a rasp of 1 the strength lies between 0.5 and 1, or between 0.1 and 0.6 on odd
            // pulses.
            strength = 1 - throat.rasp * (0.25f + jitter() * 0.25f + (oddPulse ? 0.4f : 0));
        }
        // The breath noise follows the pulse, falling from 1.5 to 0.5 over each one.
        return Saw(phase, step) * strength * (1 - throat.breath) + jitter() * throat.breath * (1.5f - phase);
    });
}

}  // namespace

Sound Tone(Wave wave, float seconds, const Curve& pitch, Vibrato vibrato) {
    float phase = 0;
    return Generated(seconds, [&](float time) {
        const float waver = vibrato.depth > 0 ? vibrato.depth * std::sin(TURN * vibrato.rate * time) : 0;
        const float step = pitch.at(time) * (1 + waver) / SAMPLE_RATE;
        const float sample = SampleOf(wave, phase, step);
        // Adding up steps, rather than multiplying time by pitch, keeps the wave continuous while
        // the pitch glides.
        phase += step;
        phase -= std::floor(phase);
        return sample;
    });
}

Sound Noise(float seconds, unsigned seed) {
    Jitter jitter(seed);
    return Generated(seconds, [&](float) { return jitter(); });
}

Sound Crackle(float seconds, const Curve& rate, unsigned seed) {
    constexpr float TICK_DECAY = 0.975f;  // by the sample: a tick lasts about two milliseconds
    Jitter jitter(seed);
    float strength = 0;
    return Generated(seconds, [&](float time) {
        // The absolute value is spread evenly over 0 to 1, so a rate of 441 starts a tick on about
        // one sample in a hundred. Squaring makes weak ticks commoner than strong ones.
        if (std::abs(jitter()) < rate.at(time) / SAMPLE_RATE) strength = 0.2f + 0.8f * std::pow(jitter(), 2.0f);
        strength = std::max(strength * TICK_DECAY, 1e-6f);
        return jitter() * strength;
    });
}

Sound Ring(float seconds, float pitch, std::initializer_list<float> modes) {
    Sound sound;
    for (const float mode : modes) {
        // Modes above 17640 Hz are left out, before they come near half the sample rate.
        if (pitch * mode > SAMPLE_RATE * 0.4f) continue;
        // Mode 4 gets a weight of 0.5: half as loud, and dying away in half the time.
        const float weight = 1 / std::sqrt(mode);
        sound.add(Tone(Wave::Sine, seconds, pitch * mode).decayed(seconds * weight), 0, weight);
    }
    return sound.normalized();
}

Sound Pluck(float seconds, float pitch, float sustain, unsigned seed) {
    // At 441 Hz the period is 100 samples, so 99.5 remain: 99 whole ones and a fraction of 0.5 for
    // the interpolation below.
    const float period = SAMPLE_RATE / pitch - 0.5f;  // averaging two samples delays by the other half
    const size_t whole = static_cast<size_t>(period);
    const float fraction = period - static_cast<float>(whole);
    // The string makes `pitch * sustain` trips in `sustain` seconds, and each takes an equal part
    // of the 60 dB: at 100 Hz and 2 seconds, 0.3 dB.
    const float feedback = FromDecibels(-60 / (pitch * sustain));

    Sound sound = Noise(1 / pitch, seed).lowPass(4000);
    std::vector<float>& string = sound.samples;
    string.resize(std::max(string.size(), ToSamples(seconds)));
    // Starting at `whole + 2` keeps `j - 2` from going below 0. The order matters, because each
    // sample feeds on ones this loop has already finished.
    for (size_t i = whole + 2; i < string.size(); ++i) {
        const size_t j = i - whole;
        string[i] += feedback * std::lerp(string[j] + string[j - 1], string[j - 1] + string[j - 2], fraction) / 2;
    }
    return sound.highPass(pitch / 2).normalized();
}

Sound Vocal(float seconds, const Throat& throat) {
    const Sound folds = VocalFolds(seconds, throat);
    const Sound chest = folds.lowPass(250) * 0.25f;
    // The filters all take the same pulses side by side, so moving one resonance leaves the others
    // alone.
    const Sound mouth = folds.bandPass(throat.jaw, 5) + folds.bandPass(throat.tongue, 7) * 0.8f;
    const Sound ring = folds.bandPass(2500, 9) * 0.45f + folds.bandPass(3400, 9) * 0.25f;
    return (chest + mouth + ring).lowPass(5500).normalized();
}

}  // namespace baker::sound
