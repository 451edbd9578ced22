/*
 * Places the notes of a song on a time line and mixes them to stereo. `play` lays out a section
 * from `m_steps` and then moves `m_steps` to its end, so sections follow in call order. Notes go
 * into the dry channels and, by the player's reverb, into one shared hall signal, which becomes
 * sound only in `mix`.
 */
#include "kit/sound/song.h"

#include <cmath>

namespace baker::sound {
namespace {

constexpr float HALL_SECONDS = 2.2f;
constexpr float NOTE_WINDOW = 0.1f;
constexpr float ECHO_FEEDBACK = 0.3f;
constexpr float RUMBLE_CUTOFF = 28;

// Folds the sound onto itself: with a length of 100, sample 250 is added at 50, so even a tail
// longer than the loop is kept.
Sound Wrapped(const Sound& sound, size_t length) {
    Sound loop{std::vector<float>(length)};
    for (size_t i = 0; i < sound.samples.size(); ++i) loop.samples[i % length] += sound.samples[i];
    return loop;
}

}  // namespace

Ensemble operator+(Ensemble first, const Ensemble& second) {
    for (const Part& part : second.parts) first.parts.push_back(part);
    return first;
}

void Song::play(int bars, const Ensemble& ensemble) {
    const int end = m_steps + bars * STEPS_PER_BAR;
    for (const auto& [player, phrase] : ensemble.parts) {
        // A phrase of 3 bars in a section of 4 plays once and then its first bar again. An empty
        // phrase is skipped, as it would never advance `start`.
        for (int start = m_steps; start < end && phrase.length > 0; start += phrase.length) {
            for (const Phrase::Note& note : phrase.notes) {
                if (start + note.start < end) record(player, note, start + note.start);
            }
        }
    }
    m_steps = end;
}

Stereo Song::mix() const {
    return {(m_dry.left + m_hall.reverberation(HALL_SECONDS, 0)).highPass(RUMBLE_CUTOFF),
            (m_dry.right + m_hall.reverberation(HALL_SECONDS, 1)).highPass(RUMBLE_CUTOFF)};
}

Stereo Song::mixAsLoop() const {
    const Stereo whole = mix();
    const size_t length = ToSamples(m_steps * m_stepSeconds);
    return {Wrapped(whole.left, length), Wrapped(whole.right, length)};
}

void Song::record(const Player& player, const Phrase::Note& note, int step) {
    const Sound& sound = soundOf(player, note);
    // Computed from the step count rather than summed note by note, so rounding does not build up.
    const size_t start = ToSamples(step * m_stepSeconds);
    // The squares of both gains add up to the same total at any `pan` from -1 to 1: 1 and 1 in the
    // centre, 0 and 1.41 at the right.
    m_dry.left.add(sound, start, note.strength * std::sqrt(1 - player.pan));
    m_dry.right.add(sound, start, note.strength * std::sqrt(1 + player.pan));
    m_hall.add(sound, start, note.strength * player.reverb);
}

const Sound& Song::soundOf(const Player& player, const Phrase::Note& note) {
    // Strength is not in the key, because `record` applies it to the shared sound.
    const auto [entry, isNew] = m_notes.try_emplace({&player, note.key, note.length});
    Sound& sound = entry->second;
    if (isNew) {
        sound = player.instrument(PitchOfKey(note.key), static_cast<float>(note.length * m_stepSeconds));
        // Levelled before the echoes are added, so they do not change the note's own level.
        sound = sound * (FromDecibels(player.level) / sound.loudness(NOTE_WINDOW));
        if (player.echoSteps > 0)
            sound = sound.echoed(static_cast<float>(player.echoSteps * m_stepSeconds), ECHO_FEEDBACK);
    }
    return sound;
}

}  // namespace baker::sound
