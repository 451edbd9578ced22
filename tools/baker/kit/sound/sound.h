#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "kit/sound/curve.h"

namespace baker::sound {

using std::size_t;

constexpr int SAMPLE_RATE = 44100;

inline size_t ToSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE)); }
inline float ToSeconds(size_t samples) { return static_cast<float>(samples) / SAMPLE_RATE; }
float FromDecibels(float decibels);

/// One channel of samples. A value: each treatment gives a new sound, so they chain, and `+` lays sounds together.
/// Times are seconds and frequencies hertz.
struct Sound {
    std::vector<float> samples;

    float seconds() const { return ToSeconds(samples.size()); }
    float peak() const;
    /// The level of its loudest `window` seconds, weighted roughly as the ear does; 1 is full scale.
    float loudness(float window) const;

    /// Mixes another sound in from a sample on, growing as needed.
    void add(const Sound& other, size_t start = 0, float gain = 1);

    Sound delayed(float seconds) const;
    Sound shaped(const Curve& volume) const;
    /// Dies away, by 60 dB in `seconds`, after an onset just soft enough not to click.
    Sound decayed(float seconds) const;
    /// Swells over `attack` and fades over its last `release` seconds.
    Sound faded(float attack, float release) const;
    /// Its volume flutters: `depth` 1 goes down to silence.
    Sound fluttered(const Curve& rate, float depth) const;
    Sound normalized() const;
    Sound reversed() const;

    Sound lowPass(const Curve& cutoff, float resonance = 0.7f) const;
    Sound highPass(const Curve& cutoff, float resonance = 0.7f) const;
    Sound bandPass(const Curve& center, float resonance = 2) const;
    /// Overdrive, to a peak of 1: an `amount` of 1 warms, 10 snarls.
    Sound driven(float amount) const;

    Sound echoed(float delay, float feedback) const;
    /// Only what a room gives back, lasting `seconds`. Rooms of another `variant` differ enough for a stereo pair.
    Sound reverberation(float seconds, int variant = 0) const;
    Sound inRoom(float seconds, float wetness) const;
};

Sound operator+(Sound first, const Sound& second);
Sound operator*(Sound sound, float gain);

}  // namespace baker::sound
