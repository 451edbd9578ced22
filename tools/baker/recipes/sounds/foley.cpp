/*
 * Makes the basic noises out of noise, tones, rings and crackles, which are filtered, shaped in
 * time and summed. The numbers given to Ring are multiples of the pitch: uneven ones sound like
 * struck metal or wood, nearly whole ones like bells. A seed varies the noise and leaves the
 * character as it is.
 */
#include "recipes/sounds/foley.h"

#include "kit/sound/phrase.h"

namespace baker::sound {

// Normalized last, because the filter lets through more or less of the noise depending on pitch
// and resonance, and the callers' gains count on a like peak.
Sound Burst(float seconds, const Curve& pitch, float resonance, unsigned seed) {
    return Noise(seconds, seed).bandPass(pitch, resonance).decayed(seconds).normalized();
}

Sound Thump(float seconds, float pitch) {
    // The overdrive gives it harmonics, by which small loudspeakers suggest the bass they lack.
    return Tone(Wave::Sine, seconds, Curve::Fall(pitch * 2.5f, pitch, seconds / 5)).decayed(seconds).driven(2);
}

Sound Clack(float pitch, unsigned seed) {
    return (Burst(0.04f, pitch * 1.5f, 1.5f, seed) + Ring(0.08f, pitch, {1, 1.63f, 2.41f, 3.37f}) * 0.5f +
            Thump(0.05f, pitch / 9) * 0.35f)
        .driven(1.5f);
}

// The partials at 1.47 and 1.52 are close enough to beat: at a pitch of 620 they lie at 911 and
// 942, about 31 beats a second.
Sound Clang(float seconds, float pitch) {
    return (Ring(seconds, pitch, {1, 1.47f, 1.52f, 2.09f, 2.76f, 3.43f, 4.18f, 5.61f, 7.13f}) +
            Burst(0.06f, pitch * 5) * 0.6f)
        .driven(1.3f);
}

Sound Knock(float pitch) {
    return (Ring(0.14f, pitch, {1, 2.2f, 3.6f, 5.3f}) + Burst(0.05f, pitch * 4) * 0.6f).driven(1.5f);
}

Sound Coin(float pitch) { return Ring(0.35f, pitch, {1, 1.012f, 1.71f, 2.33f, 3.1f}); }

Sound Whoosh(float seconds, const Curve& pitch, unsigned seed) {
    // The swell peaks at 0.4 of the length, so over 0.3 seconds a pitch curve that turns at 0.12
    // moves along with it.
    const Curve swell = {{0, 0}, {seconds * 0.2f, 0.3f}, {seconds * 0.4f, 1}, {seconds * 0.7f, 0.25f}, {seconds, 0}};
    return Noise(seconds, seed).bandPass(pitch, 1.6f).lowPass(6000).shaped(swell).normalized();
}

Sound Splat(float seconds, unsigned seed) {
    const Sound slap = Burst(seconds * 0.6f, Curve::Fall(2200, 350, seconds * 0.3f), 3, seed);
    const Sound drops = Crackle(seconds, {{0, 500}, {seconds, 30}}, seed).bandPass({{0, 700}, {seconds, 1600}}, 7);
    return (slap + drops.decayed(seconds * 2).normalized() * 0.7f).driven(2);
}

Sound Shatter(float seconds, unsigned seed) {
    Sound shards = Burst(seconds / 4, 5000, 0.8f, seed);
    for (const float pitch : {2350.f, 3170.f, 4090.f, 5230.f, 6610.f, 8120.f}) {
        // A new seed for each pitch scatters the strikes; with a single one, all six would strike
        // at the same moments.
        const Sound strikes = Crackle(seconds, Curve::Fall(160, 6, seconds / 3), ++seed);
        shards.add(strikes.bandPass(pitch, 120).decayed(seconds * 1.6f).normalized(), 0, 0.4f);
    }
    return shards.normalized();
}

Sound Buzz(float seconds, const Curve& pitch) {
    const Sound arc = Tone(Wave::Saw, seconds, pitch, {31, 0.12f}) * 0.5f + Crackle(seconds, 420);
    // The drive adds harmonics, so the low pass that tames them has to follow it.
    return arc.highPass(350).driven(4).lowPass(7000).normalized();
}

Sound Creak(float seconds, const Curve& pitch, unsigned seed) {
    return Vocal(seconds, {.pitch = pitch, .jaw = 950, .tongue = 1650, .rasp = 0.25f, .seed = seed})
        .highPass(600)
        .faded(seconds / 4, seconds / 3)
        .normalized();
}

Sound Chimes(std::initializer_list<std::string_view> notes, float gap, float ring) {
    Sound chimes;
    // A note can ring on over the next: two notes with a gap of 0.05 and a ring of 0.4 last 0.45
    // seconds.
    size_t start = 0;
    for (const std::string_view note : notes) {
        chimes.add(Ring(ring, PitchOf(note), {1, 1.003f, 2, 4.01f}), start);
        start += ToSamples(gap);
    }
    return chimes.normalized();
}

Sound Horns(std::initializer_list<std::string_view> notes, float seconds) {
    Sound chord;
    for (const std::string_view note : notes) {
        for (const float detune : {0.996f, 1.004f}) chord.add(Tone(Wave::Saw, seconds, PitchOf(note) * detune));
    }
    return chord.lowPass({{0, 600}, {0.05f, 3800}, {seconds, 1300}}).faded(0.015f, seconds / 2).normalized();
}

Sound Bouncing(const Sound& sound, std::initializer_list<float> times) {
    Sound all = sound;
    float gain = 1;
    // The times count from the start, not from the last bounce. The gain goes 0.55, 0.30, 0.17,
    // and it is the original that is added, not the growing sum.
    for (const float time : times) all.add(sound, ToSamples(time), gain *= 0.55f);
    return all;
}

}  // namespace baker::sound
