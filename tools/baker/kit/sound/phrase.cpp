/*
 * Parses short texts into phrases and joins, repeats and transposes them. Both readers use
 * `phrase.length` as a write position: notes start there, and it moves on by their length. Both
 * end by checking that the bars are full, so phrases can be put end to end and stay on the bar
 * grid.
 */
#include "kit/sound/phrase.h"

#include <cmath>
#include <sstream>
#include <string>

#include "bakery/oven.h"

namespace baker::sound {
namespace {

constexpr float SOFT_HIT = 0.5f;

int KeyOf(std::string_view name) {
    // The index of a letter is its distance from C in semitones, with dots for the black keys.
    // "A4" gives 12 * 5 + 9 = 69 and "F#2" gives 12 * 3 + 5 + 1 = 42.
    constexpr std::string_view SCALE = "C.D.EF.G.A.B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    const bool wellFormed = (name.size() == 2 || sharp || flat) && name.front() >= 'A' && name.front() <= 'G' &&
                            name.back() >= '0' && name.back() <= '9';
    if (!wellFormed) Fail("\"{}\" is no note", name);
    return 12 * (name.back() - '0' + 1) + static_cast<int>(SCALE.find(name.front())) + sharp - flat;
}

void RequireWholeBars(const Phrase& phrase, std::string_view text) {
    // With 20 steps so far, the message names bar 2.
    if (phrase.length % STEPS_PER_BAR != 0)
        Fail("bar {} is not full in \"{}\"", phrase.length / STEPS_PER_BAR + 1, text);
}

// All notes of the chord start at the same step, and the length is added once after them. A rest
// adds no note but still takes its time.
void AddChord(Phrase& phrase, const std::string& chord, int length) {
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        if (name != "r") phrase.notes.push_back({phrase.length, length, KeyOf(name)});
    }
    phrase.length += length;
}

}  // namespace

float PitchOf(std::string_view name) { return PitchOfKey(KeyOf(name)); }

// Key 69 is 440 Hz and 12 keys double it, so key 60 is about 261.6 Hz.
float PitchOfKey(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / 12); }

Phrase Phrase::transposed(int semitones) const {
    Phrase moved = *this;
    for (Note& note : moved.notes) note.key += semitones;
    return moved;
}

Phrase Phrase::following(std::initializer_list<int> semitones) const {
    Phrase whole;
    for (const int shift : semitones) whole = whole + transposed(shift);
    return whole;
}

Phrase Tune(std::string_view text) {
    Phrase phrase;
    std::istringstream words{std::string(text)};
    int length = 4;
    for (std::string word; words >> word;) {
        if (word == "|") {
            RequireWholeBars(phrase, text);
            continue;
        }
        const size_t colon = word.find(':');
        // `length` lives outside the loop, so in "E4:6 G4" both notes last 6 steps.
        if (colon != std::string::npos) length = std::stoi(word.substr(colon + 1));
        AddChord(phrase, word.substr(0, colon), length);
    }
    RequireWholeBars(phrase, text);
    return phrase;
}

Phrase Beat(std::string_view text) {
    Phrase phrase;
    for (const char sign : text) {
        if (sign == ' ') continue;
        // Hits keep the default key 0 and a length of one step.
        if (sign != '.') phrase.notes.push_back({.start = phrase.length, .strength = sign == 'x' ? 1 : SOFT_HIT});
        ++phrase.length;
    }
    RequireWholeBars(phrase, text);
    return phrase;
}

Phrase operator+(Phrase first, const Phrase& second) {
    for (Phrase::Note note : second.notes) {
        // After a phrase of 16 steps, a note at step 4 moves to step 20.
        note.start += first.length;
        first.notes.push_back(note);
    }
    first.length += second.length;
    return first;
}

// Zero or fewer times gives an empty phrase.
Phrase operator*(const Phrase& phrase, int times) {
    Phrase whole;
    for (int i = 0; i < times; ++i) whole = whole + phrase;
    return whole;
}

}  // namespace baker::sound
