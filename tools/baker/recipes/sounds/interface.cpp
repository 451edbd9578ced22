/*
 * Builds the sounds of the menus as a table of names, levels and sounds. Helpers make the longer
 * or shared ones, and the other entries are summed in place from the foley noises. Within a sound
 * the factors set the balance between its layers, while the level says how loud the whole is to
 * be.
 */
#include "recipes/sounds/effects.h"
#include "recipes/sounds/foley.h"

// What has a pitch here is in D minor or its relative F major, the key of the menu's theme.
namespace baker::sound {
namespace {

Sound Blip(const Curve& pitch, float seconds = 0.12f) {
    return Tone(Wave::Triangle, seconds, pitch).decayed(seconds) + Burst(0.015f, 3200) * 0.4f;
}

Sound Refusal(float pitch) { return Tone(Wave::Square, 0.11f, pitch).lowPass(1100).faded(0.005f, 0.03f); }

Sound CoinShower(int coins, float seconds) {
    Sound shower;
    for (int i = 0; i < coins; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(coins);
        // The remainder makes the pitch jump about instead of climbing: 2500, 3350, 3010, 2670,
        // 3520, 3180, 2840, and then from the start again.
        const float pitch = 2500 + 170 * static_cast<float>(i * 5 % 7);
        // The gaps widen and the coins grow softer. Of 11 coins in 0.55 seconds, the second comes
        // after 0.03, and the last comes 0.06 after the one before it, at a gain of about 0.45.
        shower.add(Coin(pitch), ToSamples(seconds * share * (0.6f + 0.4f * share)), 1 - 0.6f * share);
    }
    return shower.normalized();
}

Sound Charging(float seconds) {
    // Two octaves, from D3 over D4 to D5, at points that scale with the length, so the long and
    // the short charge have the same shape. The chimes start 0.03 seconds before the end, as the
    // hum fades out.
    const Curve pitch = {{0, 147}, {seconds * 0.6f, 294}, {seconds, 587}};
    const Sound hum = Tone(Wave::Saw, seconds, pitch)
                          .lowPass({{0, 500}, {seconds, 3500}}, 2)
                          .fluttered({{0, 12}, {seconds, 30}}, 0.6f);
    return (hum * 0.5f + Buzz(seconds, 110) * 0.1f).faded(seconds / 3, 0.03f) +
           Chimes({"A5", "D6"}, 0.05f, 0.4f).delayed(seconds - 0.03f);
}

Sound RankUp() {
    // The chords start at 0, 0.16 and 0.32 and are over by 0.62, just before the close at 0.64.
    // The room is put around the sum, so that the echo of the call runs on into the close.
    const Sound call = Horns({"F3", "C4", "F4"}, 0.16f) + Horns({"F3", "C4", "A4"}, 0.16f).delayed(0.16f) +
                       Horns({"Bb3", "D4", "Bb4"}, 0.3f).delayed(0.32f);
    const Sound close = Horns({"F3", "A3", "F4", "C5"}, 1.1f) + Thump(0.5f, 65) * 0.7f +
                        Burst(1.4f, 7000, 0.6f) * 0.25f + Chimes({"F5", "A5", "C6", "F6"}, 0.07f, 0.9f) * 0.5f;
    return (call + close.delayed(0.64f)).inRoom(1.3f, 0.35f);
}

// Left without a room, because its users put their own around it.
Sound Stamp() { return Thump(0.22f, 85) + Burst(0.12f, 900) * 0.7f; }

}  // namespace

Effects InterfaceEffects() {
    // Some entries mirror each other: tip rises from 440 to 880 and tip_hide falls back, and
    // energy_spend falls to 147, where Charging begins. In error the second tone is a half step
    // lower and follows after 0.03 seconds of silence.
    return {
        {"click", FAINT + 1, Blip(880, 0.09f) + Thump(0.05f, 220) * 0.4f},
        {"back", FAINT + 1, Blip(698) + Blip(440).delayed(0.05f)},
        {"tab", FAINT + 1, Blip(587) + Whoosh(0.09f, {{0, 1500}, {0.09f, 4000}}) * 0.25f},
        {"toggle", FAINT + 1, Clack(1900) * 0.6f + Blip(1047).delayed(0.04f)},
        {"error", QUIET + 2, Refusal(156) + Refusal(147).delayed(0.14f)},
        {"count", FAINT - 4, Blip(1760, 0.045f)},
        {"tip", QUIET, Blip(Curve::Fall(440, 880, 0.05f), 0.2f) + Chimes({"D6"}, 0, 0.3f).delayed(0.07f) * 0.5f},
        {"tip_hide", FAINT + 2, Blip(Curve::Fall(880, 440, 0.06f), 0.18f)},
        {"whoosh", QUIET, Whoosh(0.32f, {{0, 400}, {0.14f, 2200}, {0.32f, 700}})},
        {"stamp", MODEST - 2, Stamp().inRoom(0.4f, 0.2f)},

        {"buy", MODEST, Clack(1300) + (Chimes({"A5", "F6"}, 0.07f, 0.6f) + CoinShower(4, 0.2f) * 0.5f).delayed(0.06f)},
        {"equip", MODEST - 2, Whoosh(0.12f, 1500) * 0.3f + Clack(1100).delayed(0.08f) + Clack(1600, 2).delayed(0.19f)},
        {"upgrade", MODEST,
         (Clack(1400) + Clack(1600, 2).delayed(0.06f) + Clack(1800, 3).delayed(0.12f) +
          Chimes({"D5", "A5", "D6"}, 0.06f, 0.7f).delayed(0.18f))
             .inRoom(0.7f, 0.2f)},
        {"coins", MODEST - 2, CoinShower(11, 0.55f)},
        {"reward", MODEST,
         (Chimes({"F5", "A5", "C6", "F6", "A6"}, 0.07f, 0.9f) + Horns({"F3", "C4", "A4"}, 0.8f) * 0.3f)
             .inRoom(1.1f, 0.35f)},
        {"task_done", MODEST, (Stamp() * 0.5f + Chimes({"C6", "F6"}, 0.1f, 0.7f)).inRoom(0.8f, 0.25f)},
        // The grandest of them, and still under the shots and the zombies: it can sound in the middle of a run.
        {"rank_up", MODEST, RankUp()},
        {"level_open", MODEST,
         (Clack(900) + Clang(0.3f, 620).delayed(0.09f) * 0.5f + Chimes({"D5", "F5", "A5"}, 0.08f, 0.8f).delayed(0.18f))
             .inRoom(0.9f, 0.3f)},
        {"level_done", MODEST,
         (Stamp() + Horns({"C4", "G4"}, 0.15f) * 0.7f + Horns({"F3", "C4", "A4"}, 0.7f).delayed(0.15f))
             .inRoom(1, 0.3f)},
        {"box_open", MODEST,
         Clack(800) + Creak(0.25f, {{0, 160}, {0.25f, 330}}).delayed(0.05f) * 0.35f +
             (Knock(170) + Chimes({"A5", "C6", "F6", "A6"}, 0.05f, 0.7f) * 0.7f).delayed(0.28f)},

        {"energy_spend", MODEST - 2,
         (Tone(Wave::Saw, 0.4f, Curve::Fall(880, 147, 0.2f)).lowPass(2500, 2) + Buzz(0.4f, 110) * 0.4f)
             .decayed(0.6f)
             .faded(0.004f, 0.1f)},
        {"energy_charge", MODEST - 2, Charging(1)},
        {"energy_charge_short", MODEST - 2, Charging(0.3f)},
    };
}

}  // namespace baker::sound
