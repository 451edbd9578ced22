/*
 * Gives the zombies their voices by steering a modelled throat through three vowels, and adds the
 * wet and breaking sounds of their end. Groan, Snarl, Yelp and LastBreath each fill in an
 * Utterance, and Utter turns it into sound for a given Voice. ZombieEffects pairs voices with
 * these manners, so a new zombie mostly needs a new Voice.
 */
#include "recipes/sounds/effects.h"
#include "recipes/sounds/foley.h"

namespace baker::sound {
namespace {

// Both figures are divided by the size of the throat: AH, 750 and 1200, becomes about 556 and 889
// for GLUTTON.
struct Vowel {
    float jaw;
    float tongue;
};

constexpr Vowel AH = {750, 1200};
constexpr Vowel EH = {560, 1750};
constexpr Vowel OH = {500, 850};
constexpr Vowel OO = {330, 750};
constexpr Vowel UH = {580, 1100};

/// One zombie's way of sounding.
struct Voice {
    float pitch;
    float size;  ///< Of the throat: a larger one has deeper vowels.
    float rasp;
    float breath;
    float gurgle;  ///< Bubbles a second.
};

constexpr Voice MOANER = {105, 1.05f, 0.35f, 0.15f, 6};
constexpr Voice GROWLER = {78, 1.1f, 0.85f, 0.25f, 24};
constexpr Voice WAILER = {205, 0.88f, 0.45f, 0.3f, 8};
constexpr Voice WHEEZER = {135, 0.95f, 0.7f, 0.6f, 33};
constexpr Voice GLUTTON = {56, 1.35f, 0.6f, 0.15f, 13};

/// A sound that opens to its middle vowel at the share `crest` of its length, and closes again.
struct Utterance {
    float seconds;
    // Must lie between 0 and 1, ends excluded, or the keys of the curves in Utter would coincide
    // or run backwards.
    float crest;
    Vowel vowels[3];
    float pitches[3];  ///< Times the voice's own.
    float force;
};

// Pitch, vowels, gurgle and loudness all follow arcs with the same three times, so they peak
// together. MOANER's groan of 1.7 s crests at 0.68 s, its pitch going from about 89 over 121 to
// 79.
Sound Utter(const Voice& voice, const Utterance& how, unsigned seed) {
    const auto arc = [&](float start, float crest, float end, float scale) {
        return Curve{{0, start * scale}, {how.seconds * how.crest, crest * scale}, {how.seconds, end * scale}};
    };
    const auto& [first, middle, last] = how.vowels;
    const Throat throat = {.pitch = arc(how.pitches[0], how.pitches[1], how.pitches[2], voice.pitch),
                           .jaw = arc(first.jaw, middle.jaw, last.jaw, 1 / voice.size),
                           .tongue = arc(first.tongue, middle.tongue, last.tongue, 1 / voice.size),
                           .rasp = voice.rasp,
                           .breath = voice.breath,
                           .seed = seed};
    // The order matters: the low-pass tames the overtones of the drive, and the room comes last so
    // that its echo is not cut by the fade. The fade-in takes a third of the way to the crest.
    return Vocal(how.seconds, throat)
        .driven(how.force)
        .lowPass(4500)
        .fluttered(arc(0.7f, 1.2f, 0.8f, voice.gurgle), 0.4f)
        .shaped(arc(0.5f, 1, 0.45f, 1))
        .faded(how.seconds * how.crest / 3, how.seconds / 4)
        .inRoom(0.6f, 0.18f);
}

// Starts and ends on rounded vowels and crests late, which makes it slow and weary.
Sound Groan(const Voice& voice, float seconds, Vowel vowel, unsigned seed) {
    return Utter(voice, {seconds, 0.4f, {OO, vowel, OH}, {0.85f, 1.15f, 0.75f}, 1.8f}, seed);
}

// Leaps to 1.8 times the voice's pitch within the first quarter and is driven hardest. The whoosh
// follows at a third, just after the crest.
Sound Snarl(const Voice& voice, float seconds, Vowel vowel, unsigned seed) {
    return Utter(voice, {seconds, 0.25f, {UH, vowel, UH}, {1.1f, 1.8f, 1.15f}, 5}, seed) +
           Whoosh(0.25f, 900, seed).delayed(seconds / 3) * 0.3f;
}

// Always 0.3 s long, with its crest after 0.045 s, so it starts almost at full cry.
Sound Yelp(const Voice& voice, Vowel vowel, unsigned seed) {
    return Splat(0.15f, seed) * 0.7f + Utter(voice, {0.3f, 0.15f, {vowel, vowel, UH}, {1.5f, 1.7f, 1}, 3.5f}, seed);
}

Sound LastBreath(const Voice& voice, float seconds, Vowel vowel, unsigned seed) {
    // The body hits the ground at three quarters of the length, and a larger throat means a deeper
    // thump: about 52 for GLUTTON, 80 for WAILER.
    const Sound fall = Thump(0.3f, 70 / voice.size) + Burst(0.15f, 450, 1, seed) * 0.5f;
    return Splat(0.2f, seed) * 0.6f + Utter(voice, {seconds, 0.12f, {vowel, vowel, OO}, {1.4f, 1.7f, 0.5f}, 3}, seed) +
           fall.delayed(seconds * 0.75f) * 0.5f;
}

}  // namespace

// The utterances use seeds 1 to 16, one each, so that no two share their noise. The extra thump of
// fat_death at 1.05 s meets the fall inside LastBreath, 0.75 times 1.4 s; change both together.
Effects ZombieEffects() {
    return {
        {"idle1", MODEST + 1, Groan(MOANER, 1.7f, AH, 1)},
        {"idle2", MODEST + 1, Groan(GROWLER, 1.4f, UH, 2)},
        {"idle3", MODEST, Groan(WAILER, 1.1f, OH, 3)},
        {"idle4", MODEST, Groan(WHEEZER, 0.6f, EH, 4) * 0.7f + Groan(WHEEZER, 1, AH, 5).delayed(0.6f)},
        {"attack1", CLEAR + 1, Snarl(MOANER, 0.65f, AH, 6)},
        {"attack2", CLEAR + 1, Snarl(GROWLER, 0.85f, AH, 7)},
        {"attack3", CLEAR + 1, Snarl(WAILER, 0.55f, EH, 8)},
        {"hurt1", CLEAR, Yelp(MOANER, AH, 9)},
        {"hurt2", CLEAR, Yelp(WHEEZER, EH, 10)},
        {"death1", CLEAR, LastBreath(MOANER, 1.2f, AH, 11)},
        {"death2", CLEAR, LastBreath(GROWLER, 0.85f, OH, 12)},
        {"death3", CLEAR, LastBreath(WAILER, 0.9f, EH, 13)},
        {"fat_idle", CLEAR - 1, Groan(GLUTTON, 2, AH, 14)},
        {"fat_attack", CLEAR + 2, Snarl(GLUTTON, 0.95f, AH, 15)},
        {"fat_death", CLEAR + 2, LastBreath(GLUTTON, 1.4f, AH, 16) + Thump(0.5f, 45).delayed(1.05f) * 0.6f},

        {"headshot", CLEAR + 2,
         (Knock(330) + Splat(0.45f, 17) + Thump(0.18f, 110) * 0.7f).driven(2).inRoom(0.4f, 0.15f)},
        {"frozen_break", CLEAR,
         (Shatter(0.9f, 5) + Knock(520) * 0.35f + Thump(0.15f, 110) * 0.3f).driven(2).inRoom(0.6f, 0.2f)},
        {"burst", CLEAR + 3,
         (Thump(0.35f, 62) + Splat(0.7f, 18) + Splat(0.3f, 19).delayed(0.22f) * 0.4f +
          Splat(0.25f, 20).delayed(0.42f) * 0.25f)
             .driven(2)
             .inRoom(0.5f, 0.2f)},
    };
}

}  // namespace baker::sound
