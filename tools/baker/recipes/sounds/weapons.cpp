/*
 * Builds weapon sounds by layering short noises, clicks, tones and thumps, then shaping the sum
 * with drive, filters and echo. Helpers compose the more involved sounds and return them by value,
 * sharing no state, so their order does not matter. WeaponEffects gathers their results, along
 * with simpler sounds put together on the spot, into one list of name, level and sound.
 */
#include "recipes/sounds/effects.h"
#include "recipes/sounds/foley.h"

namespace baker::sound {
namespace {

/// A shot is the click of the action, the body of the blast, and the tail that the street gives back.
struct Shot {
    float click;       ///< Hertz.
    float brightness;  ///< Hertz: where the blast starts before it dulls.
    float weight;      ///< Hertz: its thump.
    float body;        ///< Seconds.
    float tail;        ///< Seconds.
    unsigned seed;
};

// The one recipe behind the five powder weapons, which differ by their Shot and by what
// WeaponEffects adds on top. The pistol's blast starts at 7500 Hz and dulls to about 1070 Hz over
// 0.1 s, half of its body.
Sound Fire(const Shot& shot) {
    const Sound crack = Noise(0.03f, shot.seed).highPass(2000).decayed(0.03f) + Clack(shot.click, shot.seed) * 0.4f;
    // Normalized after filtering, because a darker filter takes away more of the noise. Without
    // this the shares of crack and thump below would mean something else for each weapon.
    const Sound blast = Noise(shot.body, shot.seed)
                            .lowPass(Curve::Fall(shot.brightness, shot.brightness / 7, shot.body / 2), 1.1f)
                            .decayed(shot.body)
                            .normalized();
    // Driven as a sum, so that the layers distort together and fuse into one report.
    const Sound report = (crack * 0.7f + blast + Thump(shot.body * 0.7f, shot.weight) * 0.55f).driven(3.5f);
    // Only this dulled copy feeds the tail and the echo; the bright crack is heard once. The
    // echo's 0.11 s is about what sound needs for 38 metres.
    const Sound dull = report.lowPass(2200);
    return report + dull.reverberation(shot.tail) * 0.3f + dull.delayed(0.11f) * 0.1f;
}

Sound Slide(float seconds, float from, float to) {
    // At 90 flutters a second, a slide of 0.09 s gets about eight, which makes it rattle instead
    // of hiss.
    return Whoosh(seconds, {{0, from}, {seconds, to}}).fluttered(90, 0.5f) * 0.4f;
}

Sound Rack(float pitch) {
    // The first clack falls at 0.07 s, just before the slide ends, and the second, lower and
    // louder, closes the action at 0.18 s. The shotgun's 950 gives 1235 Hz and then 950 Hz.
    return Slide(0.09f, 1800, 3000) + Clack(pitch * 1.3f, 4).delayed(0.07f) * 0.7f + Clack(pitch, 5).delayed(0.18f);
}

Sound StakeShot() {
    // The filter closes after the drive, so that it also dulls the overtones which the drive adds.
    const Sound string = Pluck(0.45f, 98, 0.4f).driven(2).lowPass(Curve::Fall(4000, 500, 0.2f));
    const Sound air = Burst(0.25f, Curve::Fall(5000, 1200, 0.15f));
    return (Clack(950) + Thump(0.16f, 95) + string * 0.8f + air * 0.7f).driven(2).inRoom(0.5f, 0.2f);
}

Sound LauncherShot() {
    // Both curves climb here, in spite of the name Fall: the noise from 170 to 330 and the sine
    // under it from 120 to 260.
    const Sound tube = Burst(0.35f, Curve::Fall(170, 330, 0.08f), 9) +
                       Tone(Wave::Sine, 0.25f, Curve::Fall(120, 260, 0.06f)).decayed(0.25f);
    return (Clack(800) * 0.5f + tube + Thump(0.3f, 60) + Whoosh(0.5f, Curve::Fall(2500, 700, 0.3f)) * 0.2f)
        .driven(2.5f)
        .inRoom(0.8f, 0.25f);
}

Sound FreezerShot() {
    const Sound beam = Tone(Wave::Triangle, 0.45f, Curve::Fall(2600, 520, 0.2f), {45, 0.08f}).decayed(0.55f);
    // The high-pass climbs while the beam's pitch drops, so the two move apart and the frost thins
    // out above the beam.
    const Sound frost = Noise(0.6f).highPass(Curve::Fall(1500, 6000, 0.4f), 2).decayed(0.7f);
    return (Clack(2300) * 0.5f + Thump(0.15f, 120) * 0.6f + beam * 0.8f + frost * 0.4f +
            Shatter(0.6f).delayed(0.05f) * 0.4f)
        .driven(1.5f)
        .inRoom(0.8f, 0.3f);
}

Sound RevolverReload() {
    Sound sound =
        Clack(1500) + Bouncing(Coin(3900), {0.05f, 0.12f}).delayed(0.12f) * 0.3f + Clack(1100, 2).delayed(0.42f) * 0.7f;
    // The gaps grow from 0.03 to 0.06 s, so the clicks slow down like a wheel running out. They
    // must end before the last clack at 0.86 s.
    for (const float time : {0.54f, 0.57f, 0.605f, 0.645f, 0.695f, 0.755f})
        sound.add(Clack(2800, 3), ToSamples(time), 0.3f);
    return sound + Clack(1250, 4).delayed(0.86f);
}

Sound Explosion() {
    const Sound blast = Noise(2, 8).lowPass(Curve::Fall(6000, 220, 0.45f)).decayed(2).normalized();
    // Two equal low-passes in a row cut more steeply than one. The fade of 0.8 s brings the rumble
    // to silence where its noise ends.
    const Sound rumble = Noise(2.4f, 9).lowPass(130).lowPass(130).decayed(3).normalized().faded(0.02f, 0.8f);
    // The crackle thins from 200 to 10 over its length. It joins after the drive, so that the
    // blast does not swallow its separate grains.
    const Sound debris = Crackle(1.6f, {{0, 200}, {1.6f, 10}}, 3).bandPass(1800, 1).faded(0.2f, 1).normalized();
    return ((blast + Thump(0.8f, 44) * 0.7f + rumble * 0.5f).driven(4) + debris.delayed(0.2f) * 0.15f)
        .inRoom(1.5f, 0.25f);
}

}  // namespace

// Levels are steps from shared loudness names, so a sound is balanced here against the others
// without touching its recipe. The five shots carry seeds 1 to 5 to keep their noise apart.
Effects WeaponEffects() {
    return {
        {"pistol_shot", LOUD - 1,
         Fire({.click = 2400, .brightness = 7500, .weight = 125, .body = 0.2f, .tail = 0.6f, .seed = 1})},
        {"heavy_pistol_shot", LOUD,
         Fire({.click = 1600, .brightness = 5200, .weight = 82, .body = 0.32f, .tail = 0.9f, .seed = 2})},
        {"revolver_shot", LOUD,
         Fire({.click = 3000, .brightness = 9500, .weight = 96, .body = 0.36f, .tail = 1.3f, .seed = 3}) +
             Ring(0.5f, 1850, {1, 1.48f}) * 0.06f},
        {"shotgun_shot", LOUD + 1,
         Fire({.click = 850, .brightness = 3000, .weight = 58, .body = 0.55f, .tail = 1.1f, .seed = 4}) +
             Rack(950).delayed(0.34f) * 0.25f},
        // Softer, because a burst lays several of them on top of each other.
        {"machine_gun_shot", CLEAR + 1,
         Fire({.click = 1900, .brightness = 6000, .weight = 105, .body = 0.13f, .tail = 0.35f, .seed = 5}) +
             Clack(1500).delayed(0.05f) * 0.2f},
        {"stake_gun_shot", LOUD - 1, StakeShot()},
        {"launcher_shot", LOUD, LauncherShot()},
        {"freezer_shot", LOUD - 2, FreezerShot()},

        {"reload", MODEST - 1,
         Clack(1900) * 0.6f + Slide(0.12f, 2400, 1400).delayed(0.04f) + Slide(0.1f, 1300, 2200).delayed(0.26f) +
             Clack(1000, 2).delayed(0.35f) + Rack(1300).delayed(0.5f)},
        {"reload_revolver", MODEST - 1, RevolverReload()},
        {"clip_drop", QUIET, Bouncing(Clang(0.13f, 980) + Knock(420) * 0.6f, {0.13f, 0.21f, 0.26f})},
        {"empty", MODEST - 3, Clack(2300) + Clack(1700, 2).delayed(0.045f) * 0.5f},
        {"shell", FAINT, Bouncing(Ring(0.16f, 4300, {1, 1.38f, 1.93f}), {0.11f, 0.19f, 0.24f})},
        {"ricochet", MODEST - 3,
         (Clack(2600) + (Tone(Wave::Sine, 0.45f, Curve::Fall(3900, 1300, 0.3f), {70, 0.03f}) * 0.5f +
                         Burst(0.45f, Curve::Fall(3900, 1300, 0.3f), 12) * 0.6f)
                            .decayed(0.7f)
                            .faded(0.01f, 0.15f))
             .inRoom(0.5f, 0.2f)},
        {"stake_hit", CLEAR,
         Knock(190) + Splat(0.2f, 4) * 0.7f +
             Tone(Wave::Triangle, 0.35f, 140).fluttered(28, 0.9f).decayed(0.4f) * 0.5f},
        {"explosion", LOUDEST, Explosion()},
    };
}

}  // namespace baker::sound
