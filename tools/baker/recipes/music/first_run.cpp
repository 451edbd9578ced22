/*
 * Writes out a whole song and mixes it to stereo. The small functions return either a phrase or an
 * ensemble of players with their phrases; adding phrases joins them end to end, while adding
 * ensembles layers them. FirstRunTrack combines these into sections and plays them in order on a
 * Song, giving each its number of bars, and shorter phrases repeat to fill a section.
 */
#include "recipes/music/band.h"
#include "recipes/music/pieces.h"

// Fast rock in E minor, on two guitars. The verse leans on the flat second; the chorus opens out into the major chords.
namespace baker::sound {
namespace {

using namespace band;

Ensemble Driving() {
    return {{KICK, Beat("x... ..x. x... .... x... ..x. x.x. ....")},
            {SNARE, Beat(".... x... .... x... .... x... .... x..o")},
            {HAT, Beat("x.o. x.o. x.o. x.o.")}};
}

Ensemble Flying() {
    // The closed hat leaves the third step of each beat free for the open one, so the two never
    // strike together.
    return {{KICK, Beat("x... x... x... x...")},
            {SNARE, Beat(".... x... .... x...")},
            {OPEN_HAT, Beat("..x. ..x. ..x. ..x.")},
            {HAT, Beat("oo.. oo.. oo.. oo..")}};
}

Ensemble HalfTime() {
    return {{KICK, Beat("x... ..o. .... .... x..x ..x. .... ....")},
            {SNARE, Beat(".... .... x... ....")},
            {HAT, Beat("x... o... x... o.o.")},
            {ANVIL, Beat(".... .... .... .... .... .... .... x..o")}};
}

Phrase Riff() {
    return Tune(
        "E2:2 E2:1 E2 E2:2 G2:4 E2:2 A2:4 | E2:2 E2:1 E2 E2:2 G2:4 E2:2 F2:4 | "
        "E2:2 E2:1 E2 E2:2 G2:4 E2:2 A2:4 | B2:3 B2 A2:2 G2:3 G2 F2:2");
}

Ensemble VerseBacking() { return Driving() + Guitars(Riff()) + Ensemble{{BASS, Riff().transposed(-12)}}; }

Phrase VerseTune() {
    return Tune(
        "B4:6 G4:2 E4:4 r:2 E4 | G4:2 A4 B4:4 C5:2 B4 A4:4 | B4:6 G4:2 E4:4 A4 | F#4:6 E4:2 D4:4 r | "
        "B4:6 G4:2 E4:4 r:2 E4 | G4:2 A4 B4:4 E5:2 D5 C5:4 | B4:3 A4 G4:2 B4:4 A4 | F#4:6 A4:2 G4:4 F4");
}

/// Am, C, Am, B: it climbs towards the chorus.
Ensemble Climb() {
    // Semitones above the written A, one entry for each bar: 3 gives C and 2 gives B. The guitars
    // sound only root, fifth and octave, so one figure suits minor and major chords alike.
    const auto chords = {0, 0, 3, 3, 0, 0, 2, 2};
    return Driving() + Guitars(Tune("A2:6 A2:6 A2:2 A2").following(chords)) + FillAfter(8) +
           Ensemble{{BASS, Tune("A1:2 A1 A1 A1 A1 A1 A2 A1").following(chords)},
                    {LEAD, Tune("A4:12 B4:4 | C5:8 A4 | C5:12 D5:4 | E5:8 C5 | E5:12 D5:4 | C5:4 D5 E5:8 | D#5:16 | "
                                "F#5:8 D#5:4 B4")}};
}

/// Em, C, G, D, Em, C, Am, B.
Ensemble ChorusBacking() {
    const auto chords = {0, 8, 3, 10, 0, 8, 5, 7};
    return Flying() + CrashEvery(4) + Guitars(Tune("E2:6 E2:6 E2:4").following(chords)) +
           Ensemble{{BASS, Tune("E1:2 E2 E1 E2 E1 E2 E1 E2").following(chords)}};
}

Phrase ChorusTune() {
    const Phrase call = Tune(
        "E5:3 E5 B4:2 E5:4 F#5 | G5:6 E5:2 C5:8 | D5:3 D5 B4:2 D5:4 G5 | F#5:6 E5:2 D5:8 | "
        "E5:3 E5 B4:2 E5:4 F#5 | G5:6 A5:2 G5:4 E5");
    // The call is six bars long and each of its two endings adds two, which makes the 16 bars of
    // the chorus.
    return call + Tune("C5:4 E5 A5:6 G5:2 | F#5:12 r:4") + call + Tune("A5:4 G5 E5 C5 | B4:4 D#5 F#5:8");
}

Phrase ChorusPad() {
    // One chord to a bar, in the same order as in ChorusBacking, so the two have to change
    // together. Notes move little from chord to chord: between the first two only B3 goes, up to
    // C4.
    return Tune("E3+G3+B3:16 | E3+G3+C4 | D3+G3+B3 | D3+F#3+A3 | E3+G3+B3 | E3+G3+C4 | E3+A3+C4 | D#3+F#3+B3");
}

// Only E and B, root and fifth, so `following` can shift it onto minor and major chords alike.
Phrase Ripple() { return Tune("E4:1 B4 E5 B4 E4 B4 E5 B4 E4 B4 E5 B4 B5 E5 B4 E5"); }

Ensemble Bridge() {
    // Each chord lasts two bars, hence the pairs; the pad holds its own for 32 steps to match.
    const auto chords = {0, 0, -4, -4, -7, -7, -5, -5};
    return {{PAD, Tune("E3+G3+B3:32 | E3+G3+C4 | E3+A3+C4 | D#3+F#3+B3")},
            {BASS, Tune("E2:10 E2:2 E2:4").following(chords)},
            {ARPEGGIO, Ripple().following(chords)},
            {GHOST, Tune("B4:12 E5:4 | G5:8 F#5 | E5:24 r:4 G5 | A5:12 G5:4 | E5:8 C5 | B4:16 | D#5:8 F#5")}};
}

Phrase Solo() {
    return Tune(
        "E5:2 G5 B5 G5 E5 G5 B5:4 | C6:2 B5 G5 E5 G5:8 | D5:2 G5 B5 G5 D5 G5 B5:4 | A5:2 G5 F#5 D5 A5:8 | "
        "B5:3 G5 E5:2 B5:3 G5 E5:2 | C6:3 G5 E5:2 C6:3 G5 E5:2 | A5:2 G5 E5 C5 A4 C5 E5 A5 | B5:8 A5:2 G5 F#5 D#5");
}

}  // namespace

Stereo FirstRunTrack() {
    const Ensemble verse = VerseBacking() + CrashEvery(8);
    const Ensemble chorus = ChorusBacking() + FillAfter(16) + Ensemble{{LEAD, ChorusTune()}, {PAD, ChorusPad()}};
    // The chorus's chords again, with those above 3 taken an octave lower: 8 becomes -4, 10
    // becomes -2, 5 becomes -7 and 7 becomes -5.
    const Ensemble ripple = {{ARPEGGIO, Ripple().following({0, -4, 3, -2, 0, -4, -7, -5})}};

    // At 152 beats a minute, the 171 bars played below last 4.5 minutes.
    Song song(152);
    song.play(4, Ensemble{{BASS, Riff().transposed(-12)},
                          {HAT, Beat("x.o. x.o. x.o. x.o.")},
                          {KICK, Beat("x... x... x... x...")}} +
                     FillAfter(4));
    song.play(8, verse);
    song.play(16, verse + Ensemble{{TWANG, VerseTune()}});
    song.play(8, Climb());
    song.play(16, chorus);
    song.play(4, verse + Ensemble{{ANVIL, Beat("..x. ..x. ..x. .xo.")}});
    song.play(16, verse + Ensemble{{LEAD, VerseTune()}, {ARPEGGIO, Ripple()}});
    song.play(8, Climb());
    song.play(16, chorus + ripple);
    song.play(8, Bridge() + CrashEvery(8) + Ensemble{{KICK, Beat("x..o .... .... ....")}});
    song.play(8, Bridge() + HalfTime() + FillAfter(8));
    // The eight-bar solo comes an octave down first and then as written, which fills the 16 bars.
    song.play(16, ChorusBacking() + FillAfter(16) +
                      Ensemble{{TWANG, Solo().transposed(-12) + Solo()}, {ORGAN, ChorusPad().transposed(12)}});
    song.play(8, HalfTime() + Guitars(Riff()) + FillAfter(8) +
                     Ensemble{{BASS, Riff().transposed(-12)}, {BELL, Tune("E5:16 | r | B4 | r")}});
    song.play(8, Climb());
    song.play(16, chorus + ripple + Ensemble{{GHOST, ChorusTune()}});
    song.play(8, verse + FillAfter(8));
    // In the first of these three bars the kick falls on steps 0, 3, 6, 8 and 12, exactly where
    // guitars and bass strike; the other two hold the final chord.
    song.play(3, Guitars(Tune("E2:3 E2 E2:2 G2:4 F2 | E2:32")) +
                     Ensemble{{BASS, Tune("E1:3 E1 E1:2 G1:4 F1 | E1:16 | r")},
                              {BELL, Tune("r:16 | E4+B4+E5:32")},
                              {KICK, Beat("x..x ..x. x... x... x... .... .... .... .... .... .... ....")},
                              {CRASH, Beat("o... .... .... .... x... .... .... .... .... .... .... ....")}});
    return song.mix();
}

}  // namespace baker::sound
