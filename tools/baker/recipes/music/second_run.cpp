/*
 * Composes a long piece section by section and returns one finished mix. Small helpers build drum
 * patterns, bass lines, pads and tunes, which SecondRunTrack layers with + and plays in order.
 * Time is counted in sixteenths of a bar: a mark in a Beat is one step, and the number after a
 * colon is a note's length, which holds until another is given. The parts have lengths that divide
 * evenly into their sections.
 */
#include "recipes/music/band.h"
#include "recipes/music/pieces.h"

// A night drive in A minor, on a galloping bass, with a haunted organ. The guitars are kept for the chorus.
namespace baker::sound {
namespace {

using namespace band;

Ensemble Pulse() { return {{KICK, Beat("x... x... x... x...")}, {HAT, Beat("o.xo o.xo o.xo o.xo")}}; }

Ensemble Groove() {
    return Pulse() + Ensemble{{SNARE, Beat(".... x... .... x... .... x... .... x.oo")},
                              {ANVIL, Beat(".... .... ...x .... .... ..o. ...x ....")}};
}

Ensemble Broken() {
    return {{KICK, Beat("x... .... ..x. .... x.x. .... ..x. ....")},
            {SNARE, Beat(".... x..o .o.. x... .... x..o .o.. x..o")},
            {HAT, Beat("x.o. x.o. x.o. x...")},
            {OPEN_HAT, Beat(".... .... .... ..x.")}};
}

Phrase Gallop() { return Tune("A1:2 A1:1 A1 A1:2 A1:1 A1 A1:2 A1:1 A1 A2:2 A1:1 A1"); }

/// Am, Am, F, F, Dm, Dm, Bb, E.
Ensemble VerseBacking() {
    // Each number plays the phrase once, shifted by that many half steps from A: -4 gives F, 5
    // gives D, 1 gives B flat and -5 gives E. Eight numbers make eight bars, and the pad fills the
    // same 128 steps with 32 + 32 + 32 + 16 + 16.
    return {{BASS, Gallop().following({0, 0, -4, -4, 5, 5, 1, -5})},
            {PAD, Tune("E3+A3+C4:32 | F3+A3+C4 | F3+A3+D4 | F3+Bb3+D4:16 | E3+G#3+B3")}};
}

// Shifting keeps a figure minor or major, so the chords are split between two shapes. Their order
// has to match VerseBacking: minor on A, major shifted by -4 to F, minor by -7 to D, then major by
// 1 and -5 to B flat and E.
Ensemble VerseFigures() {
    const Phrase minor = Tune("A4:1 C5 E5 A4 C5 E5 A4 C5 E5 A4 C5 E5 A5 E5 C5 E5");
    const Phrase major = Tune("A4:1 C#5 E5 A4 C#5 E5 A4 C#5 E5 A4 C#5 E5 A5 E5 C#5 E5");
    return {{ARPEGGIO, minor * 2 + major.following({-4, -4}) + minor.following({-7, -7}) + major.following({1, -5})}};
}

Phrase VerseTune() {
    return Tune(
        "r:4 E5 A5:6 G#5:2 | A5:4 E5 C5:8 | r:4 C5 F5:6 E5:2 | F5:4 C5 A4:8 | "
        "r:4 D5 F5 A5 | G5:6 F5:2 E5:4 D5 | F5:6 D5:2 Bb4:8 | B4:6 E5:2 G#4:8");
}

/// Dm, Em, F, G, and twice as long on E.
Ensemble Stairs() {
    // The bass and the guitars share this list. The organ and the bell are written out, so a
    // change of chord has to be repeated there.
    const auto chords = {5, 5, 7, 7, 8, 10, 7, 7};
    return Broken() + FillAfter(8) + Guitars(Tune("A2:2 A2 r A2 A2 r A2 A2").following(chords)) +
           Ensemble{
               {BASS, Tune("A1:3 A1 A1:2 A1:3 A1 A2:2").following(chords)},
               {ORGAN, Tune("D4+F4+A4:32 | E4+G4+B4 | F4+A4+C5:16 | G4+B4+D5 | G#4+B4+E5:32")},
               {BELL, Tune("A5:6 F5 D5:4 | r:16 | B5:6 G5 E5:4 | r:16 | C6:6 A5 F5:4 | D6:6 B5 G5:4 | E6:16 | B5")}};
}

/// F, G, Am, C, Dm, F, E, E.
Ensemble ChorusBacking() {
    const auto chords = {-4, -2, 0, 3, 5, -4, -5, -5};
    return Groove() + CrashEvery(4) + Guitars(Tune("A2:10 A2:2 A2:4").following(chords)) +
           Ensemble{{BASS, Gallop().following(chords)},
                    {OPEN_HAT, Beat("..x. ..x. ..x. ..x.")},
                    {ORGAN, Tune("C4+F4+A4:16 | D4+G4+B4 | E4+A4+C5 | E4+G4+C5 | D4+F4+A4 | C4+F4+A4 | B3+E4+G#4:32")}};
}

Phrase ChorusTune() {
    // Four bars that come twice, each time with another answer of four, so the tune takes 16 bars
    // and spans ChorusBacking twice.
    const Phrase call = Tune("A4:2 C5 F5:6 E5:2 C5:4 | B4:2 D5 G5:6 F5:2 D5:4 | E5:6 A5 E5:4 | G5:6 E5:2 C5:8");
    return call + Tune("D5:2 E5 F5:6 E5:2 D5:4 | C5:2 D5 C5:6 A4:2 C5:4 | B4:12 G#4:4 | E4:8 r") + call +
           Tune("F5:2 G5 A5:6 G5:2 F5:4 | A5:6 C6 A5:4 | B5:12 G#5:4 | E5:12 r:4");
}

/// The bass creeps down by half steps under one chord.
Ensemble Descent() {
    // For four bars C4 and E4 stay while the pad's lowest note goes A, G#, G, F#, in step with the
    // bass, whose shifts of 12, 11, 10 and 9 give the same notes.
    return {
        {BASS, Tune("A1:6 A1 A1:4").following({12, 11, 10, 9, 8, 8, 7, 7})},
        {PAD, Tune("A3+C4+E4:16 | G#3+C4+E4 | G3+C4+E4 | F#3+C4+E4 | F3+A3+C4:32 | E3+G#3+B3")},
        {TWANG, Tune("A3:2 C4 E4 A4:6 E4:4 | G#3:2 C4 E4 B4:6 E4:4 | G3:2 C4 E4 C5:6 E4:4 | F#3:2 C4 E4 D5:6 C5:4 | "
                     "C5:6 A4 F4:4 | A4:2 C5 F5:8 E5:4 | E5:6 B4 G#4:4 | E4:16")}};
}

}  // namespace

Stereo SecondRunTrack() {
    const Ensemble verse = VerseBacking() + Groove() + CrashEvery(8);
    // FillAfter is given the length of its section in bars, here 16, so the two have to be changed
    // together.
    const Ensemble chorus = ChorusBacking() + FillAfter(16) + Ensemble{{LEAD, ChorusTune()}};

    Song song(134);
    song.play(4, Pulse() + FillAfter(4) + Ensemble{{BASS, Gallop()}, {BELL, Tune("A4+E5:16 | r")}});
    song.play(8, verse + VerseFigures());
    song.play(8, verse + Ensemble{{GHOST, VerseTune()}});
    song.play(8, verse + VerseFigures() + Ensemble{{GHOST, VerseTune()}, {TWANG, VerseTune().transposed(-12)}});
    song.play(8, Stairs());
    song.play(16, chorus);
    song.play(8, VerseBacking() + Broken() + VerseFigures() + CrashEvery(8) + Ensemble{{BELL, VerseTune()}});
    song.play(8, verse + VerseFigures() + Ensemble{{LEAD, VerseTune()}});
    song.play(8, Stairs());
    song.play(16, chorus + Ensemble{{BELL, ChorusTune()}});
    song.play(8, Descent() + CrashEvery(8) + Ensemble{{KICK, Beat("x... .... o... ....")}});
    song.play(8, Descent() + Broken() + Ensemble{{GHOST, Tune("E5:48 D5:16 | C5:32 | B4:16 | G#5")}});
    song.play(8, Stairs());
    song.play(16, chorus + Ensemble{{GHOST, ChorusTune()}});
    song.play(8, verse + VerseFigures() + FillAfter(8) + Ensemble{{GHOST, VerseTune()}});
    // The kick is written out over both bars, because a pattern of one bar would strike again in
    // the second.
    song.play(2, Guitars(Tune("A2:24 r:8")) + CrashEvery(2) +
                     Ensemble{{BASS, Tune("A1:16 | r")},
                              {KICK, Beat("x... .... .... .... .... .... .... ....")},
                              {PAD, Tune("E3+A3+C4:32")},
                              {BELL, Tune("A5:4 E5 C5 B4 | A4:16")}});
    return song.mix();
}

}  // namespace baker::sound
