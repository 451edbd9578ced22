/*
 * Composes the sounds of doors, fire and things that are kicked or dropped, and lists them with
 * their names and levels. Slam serves both the closing door and the dumpster, at different
 * pitches.
 */
#include "recipes/sounds/effects.h"
#include "recipes/sounds/foley.h"

namespace baker::sound {
namespace {

// Only the clang follows the pitch; the thump stays at 55, so every slam keeps the same weight.
Sound Slam(float pitch) { return (Thump(0.45f, 55) + Clang(0.8f, pitch) * 0.8f + Burst(0.15f, 700) * 0.6f).driven(2); }

/// Even from end to end, so that it may be looped.
Sound Flames() {
    constexpr float SECONDS = 3;
    const Sound roar = Noise(SECONDS, 2).lowPass(420).fluttered({{0, 5}, {1.5f, 11}, {3, 6}}, 0.35f).normalized();
    // 1.333 flutters a second over 3 s make four whole ones, so the hiss meets itself at the
    // loop's seam. A new length needs a new rate.
    const Sound hiss = Noise(SECONDS, 3).bandPass(2800, 0.7f).fluttered(1.333f, 0.5f) * 0.05f;
    const Sound snaps = Crackle(SECONDS, 24, 4).highPass(1200) * 0.7f + Crackle(SECONDS, 7, 5).bandPass(800, 2) * 1.5f;
    // Four milliseconds at either end prevent a click at the seam, yet are too short to be heard
    // as a dip.
    return (roar * 0.7f + hiss + snaps).faded(0.004f, 0.004f);
}

}  // namespace

Effects WorldEffects() {
    return {
        {"door_open", MODEST + 1,
         (Clack(620) + Clang(0.4f, 240) * 0.4f +
          Creak(0.8f, {{0, 90}, {0.3f, 240}, {0.55f, 190}, {0.8f, 330}}).delayed(0.12f) * 0.6f)
             .inRoom(0.9f, 0.3f)},
        {"door_close", CLEAR + 2,
         (Creak(0.22f, {{0, 300}, {0.22f, 150}}, 2) * 0.3f + Slam(135).delayed(0.18f) + Clack(700).delayed(0.5f) * 0.5f)
             .inRoom(1.1f, 0.3f)},
        {"fire", QUIET + 2, Flames()},
        {"kick_metal", MODEST + 1, Bouncing(Clang(0.45f, 310) + Thump(0.1f, 110) * 0.6f, {0.21f, 0.34f})},
        {"kick_wood", MODEST + 1,
         Bouncing(Knock(175) + Crackle(0.1f, 500).bandPass(1500, 1).decayed(0.15f) + Thump(0.1f, 90) * 0.5f,
                  {0.16f, 0.27f})},
        {"dumpster", CLEAR,
         (Clang(0.3f, 190) * 0.5f + Creak(0.3f, {{0, 130}, {0.3f, 290}}, 3) * 0.4f +
          Bouncing(Slam(98), {0.19f, 0.3f}).delayed(0.3f))
             .inRoom(0.8f, 0.25f)},
    };
}

}  // namespace baker::sound
