/*
 * Builds the sounds of the runner, from cries and blows to jumps and throws. Cry shapes the voice,
 * Hurt sets it on top of a blow, and the table combines these with Collapse and the foley noises.
 * Where there is a room it goes around the whole sum, so that the layers echo together.
 */
#include "recipes/sounds/effects.h"
#include "recipes/sounds/foley.h"

namespace baker::sound {
namespace {

/// The runner's voice: it leaps to `pitch` and sags, as the breath runs out.
Sound Cry(float seconds, float pitch, float jaw, float tongue, unsigned seed) {
    // At a pitch of 175 over 0.24 seconds, the voice starts near 149, peaks at 175 after 0.036 and
    // ends near 108, while the jaw and the tongue sink too.
    const Throat throat = {.pitch = {{0, pitch * 0.85f}, {seconds * 0.15f, pitch}, {seconds, pitch * 0.62f}},
                           .jaw = {{0, jaw}, {seconds, jaw * 0.75f}},
                           .tongue = {{0, tongue}, {seconds, tongue * 0.85f}},
                           .rasp = 0.2f,
                           .breath = 0.25f,
                           .seed = seed};
    return Vocal(seconds, throat).faded(0.015f, seconds * 0.6f).driven(1.5f);
}

Sound Blow(unsigned seed) { return (Thump(0.18f, 80) + Burst(0.09f, 1100, 0.8f, seed) * 0.8f).driven(1.5f); }

Sound Hurt(float seconds, float pitch, float jaw, float tongue, unsigned seed) {
    // The cry waits for 0.03 seconds, so that the blow is heard first and the voice answers it.
    return Blow(seed) + Cry(seconds, pitch, jaw, tongue, seed).delayed(0.03f);
}

Sound Collapse() { return Bouncing(Thump(0.3f, 58) + Burst(0.2f, 500) * 0.6f, {0.17f}); }

Sound Resurrect() {
    const Sound heart = Bouncing(Thump(0.25f, 55), {0.16f});
    // The horns die away, so reversed they swell up to their end at 0.6, and bloom enters at 0.58
    // to take over. The room has to come after the reversal, or its echo would run backwards too.
    const Sound swell = Horns({"D3", "A3", "D4"}, 0.6f).decayed(1.2f).reversed() * 0.6f;
    const Sound bloom = Chimes({"D5", "A5", "D6", "F#6"}, 0.05f, 1.1f) + Thump(0.4f, 70) * 0.7f;
    return (heart + swell + bloom.delayed(0.58f)).inRoom(1.3f, 0.4f);
}

}  // namespace

// The seven cries have the seeds 1 to 7, so that no two are made from the same one.
Effects PlayerEffects() {
    // In pit the low pass sinks from 6000 to 700 as the voice drops away, and the collapse comes
    // at 1.5, just as the cry ends. In death it comes at 0.7, under a cry that lasts until 0.98.
    return {
        {"pick", MODEST, Clack(1700) * 0.4f + Chimes({"A5", "E6"}, 0.055f, 0.35f)},
        {"slowdown", CLEAR - 1,
         (Tone(Wave::Saw, 1.1f, Curve::Fall(520, 55, 0.6f))
              .lowPass(Curve::Fall(3000, 250, 0.7f), 3)
              .fluttered(Curve::Fall(26, 4, 0.6f), 0.6f)
              .faded(0.02f, 0.5f) +
          Whoosh(0.8f, Curve::Fall(4000, 300, 0.5f)) * 0.5f)
             .inRoom(1.2f, 0.4f)},
        {"heal", MODEST + 1,
         (Whoosh(0.3f, 5000) * 0.3f + Chimes({"G4", "B4", "D5", "G5"}, 0.08f, 0.9f).delayed(0.1f)).inRoom(1, 0.4f)},
        {"resurrect", CLEAR, Resurrect()},

        {"hurt1", CLEAR + 1, Hurt(0.24f, 175, 640, 1200, 1)},
        {"hurt2", CLEAR + 1, Hurt(0.3f, 205, 760, 1300, 2)},
        {"hurt3", CLEAR + 1, Hurt(0.22f, 155, 480, 950, 3)},
        {"death", CLEAR + 2, (Hurt(0.95f, 235, 780, 1250, 4) + Collapse().delayed(0.7f)).inRoom(0.9f, 0.2f)},
        {"death_wall", LOUD - 1,
         ((Thump(0.45f, 52) + Knock(130) + Crackle(0.3f, 300).lowPass(3000).decayed(0.4f)).driven(2.5f) +
          Cry(0.3f, 165, 450, 900, 5).delayed(0.04f) * 0.6f + Collapse().delayed(0.5f) * 0.6f)
             .inRoom(0.7f, 0.2f)},
        {"pit", CLEAR + 1,
         (Cry(1.5f, 340, 820, 1300, 6).lowPass({{0, 6000}, {1.5f, 700}}).decayed(4) +
          Collapse().lowPass(400).delayed(1.5f) * 0.4f)
             .inRoom(1.5f, 0.5f)},

        {"jump", QUIET + 1,
         Burst(0.07f, 1400) * 0.5f + Cry(0.13f, 150, 520, 1100, 7) * 0.6f +
             Whoosh(0.3f, {{0, 500}, {0.3f, 1500}}) * 0.6f},
        {"land", QUIET + 1, Bouncing(Thump(0.14f, 75) + Burst(0.1f, 1000) * 0.5f, {0.06f})},
        {"pull_pin", MODEST - 2, Clack(2100) + Whoosh(0.08f, 5000) * 0.3f + Coin(3300).delayed(0.08f) * 0.6f},
        {"throw", MODEST - 3, Whoosh(0.3f, {{0, 350}, {0.12f, 1500}, {0.3f, 500}})},
        {"shocker", CLEAR + 1,
         (Buzz(0.7f, {{0, 130}, {0.7f, 85}}).fluttered(17, 0.5f).faded(0.003f, 0.45f) +
          Tone(Wave::Saw, 0.2f, Curve::Fall(3500, 200, 0.08f)).decayed(0.2f) * 0.7f)
             .inRoom(0.6f, 0.2f)},
    };
}

}  // namespace baker::sound
