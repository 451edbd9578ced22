/*
 * Composes the menu's loop, the intro and the victory jingle. The menu sets Theme and Answer in
 * turn over backings of eight bars, the intro quotes the theme in shortened form, and the victory
 * rewrites its opening in D major. Lengths are in sixteenths of a bar, and following shifts a
 * phrase of one bar by half steps, once for each number.
 */
#include "recipes/music/band.h"
#include "recipes/music/pieces.h"

// The game's own theme, a slow swagger in D minor. The intro foreshadows it and the victory turns it to the major.
namespace baker::sound {
namespace {

using namespace band;

Phrase Theme() {
    return Tune(
        "D4:3 F4:1 A4:6 G#4:2 A4:4 | F4:3 E4:1 D4:8 r:4 | D4:3 F4:1 Bb4:6 A4:2 Bb4:4 | F4:3 G4:1 F4:8 r:4 | "
        "G4:3 Bb4:1 D5:6 C5:2 Bb4:4 | A4:3 F4:1 D4:6 E4:2 F4:4 | E4:6 G4:2 Bb4:4 G4 | A4:6 E4:2 C#4:8");
}

Ensemble Swagger() {
    return {{KICK, Beat("x... ...o x.x. .... x... ...o x... ..o.")},
            {SNARE, Beat(".... o... .... o...")},
            {HAT, Beat("x.o. x.oo x.o. x.o.")},
            {ANVIL, Beat(".... .... .... .... .... .... .... o...")}};
}

Phrase Walk() { return Tune("D2:3 D2:1 r:2 D2 A2:3 D2:1 D3:2 A2"); }

/// Dm, Dm, Bb, Bb, Gm, Dm, C7, A.
Ensemble ThemeBacking() {
    // The shifts count from D: -4 is B flat, -7 is G, -2 is C and -5 is A. In the seventh bar the
    // pad has E, G and B flat, and needs the bass's C to make a C7.
    return {{BASS, Walk().following({0, 0, -4, -4, -7, 0, -2, -5})},
            {PAD, Tune("D3+F3+A3:32 | D3+F3+Bb3 | D3+G3+Bb3:16 | D3+F3+A3 | E3+G3+Bb3 | C#3+E3+A3")}};
}

/// F, C, Gm, Dm, Bb, F, Gm, A.
Ensemble Answer() {
    return {
        {BASS, Walk().following({3, -2, -7, 0, -4, 3, -7, -5})},
        {ORGAN, Tune("C4+F4+A4:16 | C4+E4+G4 | Bb3+D4+G4 | A3+D4+F4 | Bb3+D4+F4 | A3+C4+F4 | Bb3+D4+G4 | A3+C#4+E4")},
        {GHOST, Tune("A5:10 G5:2 F5:4 | G5:8 E5:4 C5 | D5:6 G5:2 Bb5:4 A5 | F5:12 r:4 | "
                     "F5:10 G5:2 F5:4 | C5:8 F5:4 A5 | G5:6 F5:2 E5:4 D5 | E5:8 C#5")}};
}

}  // namespace

Stereo MenuTheme() {
    const Ensemble tolling = {
        {BELL, Tune("D5:6 A5 F5:4 | r:16 | D5:6 Bb5 F5:4 | r:16 | D5:6 Bb5 G5:4 | A5:16 | G5:6 E5 Bb4:4 | C#5:16")}};
    const Ensemble theme = ThemeBacking() + Swagger() + Ensemble{{TWANG, Theme()}};

    Song song(96);
    song.play(8, ThemeBacking() + tolling +
                     Ensemble{{KICK, Beat("x... ...o x... ....")}, {HAT, Beat("..o. ..o. ..o. ..o.")}});
    song.play(8, theme);
    song.play(8, Answer() + Swagger() + FillAfter(8));
    // The guitars repeat the shifts of ThemeBacking's bass by hand, so the two lists have to stay
    // the same.
    song.play(8, theme + CrashEvery(8) + Guitars(Tune("D3:12 r:4").following({0, 0, -4, -4, -7, 0, -2, -5})) +
                     Ensemble{{BELL, Theme().transposed(12)}});
    // The figure is root, fifth and octave without a third, so it fits minor and major chords
    // alike. Gm is 5 here and -7 in the bass, the same note an octave apart.
    song.play(8, Answer() + Swagger() +
                     Ensemble{{ARPEGGIO, Tune("D4:2 A4 D5 A4 D4 A4 D5 A4").following({3, -2, 5, 0, -4, 3, 5, -5})}});
    // Answer ends on A, the chord that leads back to the D minor of the first bar.
    return song.mixAsLoop();
}

Stereo IntroMusic() {
    const Ensemble heartbeat = {{KICK, Beat("x.o. .... x.o. ....")}};

    Song song(96);
    // The bell has the theme's first two bars an octave up, except that the G# is held for 6 steps
    // and does not return to A.
    song.play(2,
              heartbeat + Ensemble{{PAD, Tune("D2+D3+A3:32")}, {BELL, Tune("D5:3 F5:1 A5:6 G#5:6 | F5:3 E5:1 D5:12")}});
    song.play(2, heartbeat + FillAfter(2) +
                     Ensemble{{PAD, Tune("D3+F3+Bb3:16 | C#3+E3+A3")},
                              {GHOST, Tune("D5:4 F5 Bb5:8 | A5:16")},
                              {BASS, Tune("Bb1:2 Bb1 Bb1 Bb1 Bb1 Bb1 Bb1 Bb1").following({0, -1})}});
    // The theme in half its length: bars 1, 2, 3 and 8 of the tune, with the shifts that
    // ThemeBacking has in those bars, 0, 0, -4 and -5.
    song.play(4, Swagger() + CrashEvery(4) + FillAfter(4) + Guitars(Tune("D3:6 D3:2 D3:8").following({0, 0, -4, -5})) +
                     Ensemble{{BASS, Walk().following({0, 0, -4, -5})},
                              {TWANG, Tune("D4:3 F4:1 A4:6 G#4:2 A4:4 | F4:3 E4:1 D4:8 r:4 | D4:3 F4:1 Bb4:6 A4:2 "
                                           "Bb4:4 | A4:6 E4:2 C#4:8")}});
    song.play(
        1, Guitars(Tune("D3:16")) + CrashEvery(1) +
               Ensemble{{KICK, Beat("x... .... .... ....")}, {BASS, Tune("D2:12 r:4")}, {BELL, Tune("D4+A4+D5:16")}});
    return song.mix();
}

Stereo VictoryMusic() {
    // The guitars and the bass both play this, the bass an octave lower. The lead's second bar
    // follows it too, with 8 steps around B flat and 8 around C, so the two have to change
    // together.
    const Phrase roots = Tune("D3:6 D3:2 D3:8 | Bb2:6 Bb2:2 C3:8");

    Song song(132);
    song.play(2, Guitars(roots) + CrashEvery(2) +
                     Ensemble{{BASS, roots.transposed(-12)},
                              {KICK, Beat("x... ..x. x... ....")},
                              {SNARE, Beat(".... x... .... x... .... x... x.oo xoxx")},
                              {LEAD, Tune("D5:3 F#5:1 A5:6 G5:2 A5:4 | Bb5:3 F5 Bb5:2 C6:3 G5 C6:2")}});
    song.play(1, Guitars(Tune("D3:16")) + CrashEvery(1) +
                     Ensemble{{BASS, Tune("D2:16")},
                              {KICK, Beat("x... .... .... ....")},
                              {LEAD, Tune("D6:12 r:4")},
                              {ORGAN, Tune("D4+F#4+A4:16")},
                              {BELL, Tune("D5:2 F#5 A5 D6:10")}});
    return song.mix();
}

}  // namespace baker::sound
