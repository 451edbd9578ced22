#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace baker::sound {

constexpr int STEPS_PER_BAR = 16;

/// The frequency of a note written like "A4", "F#2" or "Bb3".
float PitchOf(std::string_view name);
float PitchOfKey(int key);

/// Whole bars of music for one player, on a grid of sixteenth notes.
struct Phrase {
    struct Note {
        int start = 0;
        int length = 1;
        int key = 0;  ///< Semitones, with middle C at 60.
        float strength = 1;
    };

    std::vector<Note> notes;
    int length = 0;

    Phrase transposed(int semitones) const;
    /// The phrase once for each transposition: a riff that follows the chords.
    Phrase following(std::initializer_list<int> semitones) const;
};

/// Reads a line such as "E4:6 G4:2 r:4 E3+B3 | A4:16". After the colon comes the length in sixteenths, which holds
/// until the next; "r" rests, "+" makes a chord, and "|" must fall on a bar line.
Phrase Tune(std::string_view text);

/// Reads a drum line of one sign for each sixteenth: "x" is a hit, "o" a soft one and "." a rest. Spaces are skipped.
Phrase Beat(std::string_view text);

/// One after the other.
Phrase operator+(Phrase first, const Phrase& second);
Phrase operator*(const Phrase& phrase, int times);

}  // namespace baker::sound
