#pragma once

#include <functional>
#include <map>
#include <vector>

#include "kit/sound/phrase.h"
#include "kit/sound/sound.h"

namespace baker::sound {

struct Stereo {
    Sound left;
    Sound right;
};

/// An instrument and its place in the mix.
struct Player {
    std::function<Sound(float pitch, float seconds)> instrument;
    float level = 0;    ///< Decibels. Every note is first brought to one loudness, so levels compare as they read.
    float pan = 0;      ///< -1 is left, 1 right.
    float reverb = 0;   ///< How much of it the hall gets.
    int echoSteps = 0;  ///< Sixteenths between its echoes; 0 for none.
};

struct Part {
    const Player& player;
    Phrase phrase;
};

/// Parts that sound together.
struct Ensemble {
    Ensemble(std::initializer_list<Part> parts) : parts(parts) {}

    std::vector<Part> parts;
};

Ensemble operator+(Ensemble first, const Ensemble& second);

/// A piece of music, recorded section by section. Its players must outlive it.
class Song {
public:
    explicit Song(float beatsPerMinute) : m_stepSeconds(15.0 / beatsPerMinute) {}

    /// Appends a section, in which each phrase repeats until the bars are full.
    void play(int bars, const Ensemble& ensemble);

    /// The whole piece, with its last notes ringing out.
    Stereo mix() const;
    /// The piece cut at its last bar line, with what rings past it laid under the start.
    Stereo mixAsLoop() const;

private:
    void record(const Player& player, const Phrase::Note& note, int step);
    const Sound& soundOf(const Player& player, const Phrase::Note& note);

    double m_stepSeconds;
    int m_steps = 0;
    Stereo m_dry;
    Sound m_hall;
    std::map<std::tuple<const Player*, int, int>, Sound> m_notes;  // by key and length: each is synthesised once
};

}  // namespace baker::sound
