#pragma once

#include <initializer_list>

#include "kit/sound/sound.h"

/// The raw material of sounds. The same arguments always give the same samples; a `seed` picks among variations.
namespace baker::sound {

enum class Wave { Sine, Triangle, Saw, Square };

/// A pitch that wavers `rate` times a second, by `depth` of itself.
struct Vibrato {
    float rate = 0;
    float depth = 0;
};

Sound Tone(Wave wave, float seconds, const Curve& pitch, Vibrato vibrato = {});
Sound Noise(float seconds, unsigned seed = 1);

/// Sharp ticks at random, `rate` of them a second: fire, gravel, sparks.
Sound Crackle(float seconds, const Curve& rate, unsigned seed = 1);

/// A struck body ringing at multiples of `pitch`. Its higher modes are softer and die sooner.
Sound Ring(float seconds, float pitch, std::initializer_list<float> modes);

/// A plucked string that has died away after `sustain` seconds.
Sound Pluck(float seconds, float pitch, float sustain, unsigned seed = 1);

/// A voice without words. The two lowest resonances of the mouth make the vowel:
/// about 750 and 1200 Hz for "ah", 500 and 850 for "oh", 330 and 750 for "oo", 550 and 1750 for "eh".
struct Throat {
    Curve pitch = 110;
    Curve jaw = 600;
    Curve tongue = 1100;
    float rasp = 0;    ///< 0 is a clean voice; at 1 every pulse has its own length and strength.
    float breath = 0;  ///< 0 to 1.
    unsigned seed = 1;
};

Sound Vocal(float seconds, const Throat& throat);

}  // namespace baker::sound
