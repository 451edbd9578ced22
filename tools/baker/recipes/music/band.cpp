/*
 * Synthesises the band's instruments and wraps them as players. Each instrument is a function of
 * pitch and seconds that builds a Sound from tones, noise or plucked strings, then filters,
 * distorts or fades it; an argument it has no use for is left unnamed. A Player adds mixing
 * settings such as level, pan and reverb, and the helpers at the end pair players with phrases to
 * make ready parts.
 */
#include "recipes/music/band.h"

#include "kit/sound/sources.h"

namespace baker::sound::band {
namespace {

Sound Kick(float, float) {
    const Sound skin = Tone(Wave::Sine, 0.35f, Curve::Fall(170, 50, 0.04f)).decayed(0.42f);
    return (skin + Noise(0.02f).bandPass(2800, 1).decayed(0.02f) * 0.5f).driven(2);
}

Sound Snare(float, float) {
    const Sound skin = Tone(Wave::Triangle, 0.2f, Curve::Fall(290, 185, 0.02f)).decayed(0.18f);
    return (skin + Noise(0.3f, 2).highPass(900).lowPass(8000).decayed(0.3f)).driven(2);
}

Sound Cymbal(float seconds, float lowest) {
    Sound metal = Noise(seconds, 3) * 2.5f;
    // These pitches share no simple ratio, so the sum sounds like metal and not like a chord. The
    // high-pass removes their fundamentals and is run twice for a steeper slope: with the hat's
    // 7000, the tone at 317 is heard mainly from its 23rd harmonic, 7291, upwards.
    for (const float pitch : {317.f, 463.f, 587.f, 811.f, 1063.f}) metal.add(Tone(Wave::Square, seconds, pitch));
    return metal.highPass(lowest).highPass(lowest).lowPass(13000).decayed(seconds);
}

Sound Hat(float, float) { return Cymbal(0.09f, 7000); }
Sound OpenHat(float, float) { return Cymbal(0.45f, 6000); }
Sound Crash(float, float) { return Cymbal(2.8f, 3200); }

Sound Tom(float pitch, float) {
    const Sound skin = Tone(Wave::Sine, 0.5f, Curve::Fall(pitch * 1.7f, pitch, 0.06f)).decayed(0.5f);
    return (skin + Noise(0.06f).bandPass(1200, 1).decayed(0.06f) * 0.5f).driven(1.8f);
}

Sound Anvil(float, float) {
    return Ring(0.4f, 830, {1, 1.41f, 2.17f, 2.93f, 4.3f}) + Noise(0.03f).highPass(2000).decayed(0.03f);
}

Sound Riser(float, float seconds) {
    return Noise(seconds, 4).bandPass({{0, 300}, {seconds * 0.6f, 1500}, {seconds, 6000}}, 2).faded(seconds, 0.02f);
}

Sound Detuned(Wave wave, float seconds, float pitch, float spread, Vibrato vibrato = {}) {
    // The two tones beat against each other: a spread of 0.003 at 440 gives 438.68 and 441.32, or
    // 2.64 beats a second.
    return Tone(wave, seconds, pitch * (1 - spread), vibrato) + Tone(wave, seconds, pitch * (1 + spread), vibrato);
}

Sound Bass(float pitch, float seconds) {
    const Sound growl = Tone(Wave::Saw, seconds, pitch).lowPass(Curve::Fall(1800, 420, 0.12f), 1.6f);
    // A saw starts low and a sine high: subtracted, their fundamentals add up.
    return (growl + Tone(Wave::Sine, seconds, pitch) * -0.5f).driven(1.6f).faded(0.004f, 0.03f);
}

/// Short notes are damped with the palm, long ones ring.
Sound PowerChord(float pitch, float seconds, float tuning, unsigned seed) {
    // At 152 beats a minute and four steps to the beat, a step lasts 0.099 seconds, so notes of
    // two steps are damped while notes of three, at 0.296, ring.
    const bool damped = seconds < 0.25f;
    Sound strings;
    for (const float interval : {1.0f, 1.5f, 2.0f}) {
        // Root, fifth and octave start 2, 3 and 4 milliseconds in, like a strum, and each gets a
        // seed of its own so that they are not copies of one pluck.
        strings.add(Pluck(seconds, pitch * interval * tuning, damped ? 0.3f : 5, seed++), ToSamples(0.002f * interval));
    }
    // Driving the sum, not each string, lets the strings distort one another; the low-passes that
    // follow tame the harsh overtones this adds.
    const Sound amplified = strings.lowPass(damped ? 900 : 2500).driven(16);
    return amplified.highPass(110).lowPass(3800, 1).lowPass(5000).faded(0.002f, 0.03f);
}

Sound LeftGuitar(float pitch, float seconds) { return PowerChord(pitch, seconds, 0.998f, 10); }
// The tuning, the seeds and the delay of 8 milliseconds keep the two sides different; identical
// ones would merge into a single guitar in the middle.
Sound RightGuitar(float pitch, float seconds) { return PowerChord(pitch, seconds, 1.002f, 20).delayed(0.008f); }

Sound Twang(float pitch, float seconds) {
    return Pluck(seconds + 0.25f, pitch, 3, 5).driven(2).lowPass(3200, 1.2f).fluttered(6, 0.35f).faded(0.002f, 0.25f);
}

Sound Lead(float pitch, float seconds) {
    const float length = seconds + 0.04f;
    const Vibrato vibrato = {5.5f, seconds > 0.3f ? 0.007f : 0};
    const Sound voices =
        Detuned(Wave::Saw, length, pitch, 0.003f, vibrato) + Tone(Wave::Square, length, pitch / 2, vibrato) * 0.5f;
    return voices.lowPass(Curve::Fall(5000, 2400, 0.2f), 1.2f).shaped(Curve::Fall(1, 0.75f, 0.2f)).faded(0.006f, 0.06f);
}

Sound Ghost(float pitch, float seconds) {
    const float length = seconds + 0.12f;
    return Tone(Wave::Sine, length, Curve::Fall(pitch * 0.95f, pitch, 0.06f), {5.8f, 0.012f})
        .driven(1.4f)
        .faded(0.06f, 0.15f);
}

Sound Arpeggio(float pitch, float) {
    return Tone(Wave::Square, 0.25f, pitch).lowPass(Curve::Fall(4200, 700, 0.08f), 2).decayed(0.35f);
}

Sound Bell(float pitch, float) { return Ring(2, pitch, {1, 1.002f, 2, 3.01f, 5.4f}); }

Sound Pad(float pitch, float seconds) {
    // Neighbouring chords overlap: each sounds for 0.4 seconds past its end while the next one
    // swells.
    const float length = seconds + 0.4f;
    return (Detuned(Wave::Saw, length, pitch, 0.004f) + Tone(Wave::Saw, length, pitch, {0.4f, 0.002f}))
        .lowPass(1300)
        .faded(0.35f, 0.5f);
}

Sound Organ(float pitch, float seconds) {
    Sound pipes;
    for (const float stop : {1.f, 2.f, 3.f, 4.f, 6.f})
        pipes.add(Tone(Wave::Sine, seconds, pitch * stop, {6.4f, 0.003f}), 0, 1.5f / (1 + stop));
    return pipes.driven(1.3f).faded(0.008f, 0.04f);
}

Phrase Rest(int bars) { return {.length = bars * STEPS_PER_BAR}; }

}  // namespace

// band.h declares these extern; without that, constants at namespace scope would be private to
// this file.
const Player KICK = {Kick, -1};
const Player SNARE = {.instrument = Snare, .level = -2, .reverb = 0.25f};
const Player HAT = {.instrument = Hat, .level = -17, .pan = 0.35f};
const Player OPEN_HAT = {.instrument = OpenHat, .level = -14, .pan = 0.35f};
const Player CRASH = {.instrument = Crash, .level = -8, .pan = -0.3f, .reverb = 0.2f};
const Player TOM = {.instrument = Tom, .level = -3, .pan = -0.15f, .reverb = 0.3f};
const Player ANVIL = {.instrument = Anvil, .level = -13, .pan = -0.5f, .reverb = 0.5f};
const Player RISER = {.instrument = Riser, .level = -12, .reverb = 0.5f};

const Player BASS = {Bass, -6};
const Player GUITAR_LEFT = {.instrument = LeftGuitar, .level = -11, .pan = -0.85f, .reverb = 0.08f};
const Player GUITAR_RIGHT = {.instrument = RightGuitar, .level = -11, .pan = 0.85f, .reverb = 0.08f};
const Player TWANG = {.instrument = Twang, .level = -3, .pan = -0.15f, .reverb = 0.45f, .echoSteps = 3};
const Player LEAD = {.instrument = Lead, .level = -5, .pan = 0.1f, .reverb = 0.3f, .echoSteps = 3};
const Player GHOST = {.instrument = Ghost, .level = -8, .pan = 0.2f, .reverb = 0.5f};
const Player ARPEGGIO = {.instrument = Arpeggio, .level = -14, .pan = -0.45f, .reverb = 0.25f, .echoSteps = 3};
const Player BELL = {.instrument = Bell, .level = -10, .pan = 0.4f, .reverb = 0.6f};
const Player PAD = {.instrument = Pad, .level = -15, .reverb = 0.7f};
const Player ORGAN = {.instrument = Organ, .level = -16, .pan = 0.4f, .reverb = 0.35f};

Ensemble Guitars(const Phrase& riff) { return {{GUITAR_LEFT, riff}, {GUITAR_RIGHT, riff}}; }

// One bar with a crash, then rest up to `bars`, so that each repeat brings the next crash. `bars`
// has to be at least 1.
Ensemble CrashEvery(int bars) { return {{CRASH, Beat("x... .... .... ....") + Rest(bars - 1)}}; }

Ensemble FillAfter(int bars) {
    // A length holds until another is given: eight steps of rest and eight notes of one step fill
    // the bar.
    return {{TOM, Rest(bars - 1) + Tune("r:8 G3:1 G3 D3 D3 A2 A2 E2 E2")}, {RISER, Rest(bars - 1) + Tune("A4:16")}};
}

}  // namespace baker::sound::band
