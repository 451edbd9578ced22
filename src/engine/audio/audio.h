#pragma once

#include <vector>

namespace engine {

/// The frame loop's side of sound.
class Audio {
public:
    /// Moves every source on by a step of real time, and passes on where sources and listener are.
    static void Update(float seconds);
    /// Holds all sound while the application is paused. The time away is not counted as played.
    static void SetSuspended(bool suspended);
};

/// Where sound goes while this lives; at most one at a time. Without one, everything plays on in silence.
class AudioOutput {
public:
    enum class Kind {
        Device,    ///< The system's own, or silence if there is none.
        Loopback,  ///< Mixed only when `ReadMix` asks.
    };

    static constexpr int LOOPBACK_RATE = 44100;

    explicit AudioOutput(Kind kind);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// The next `seconds` of a loopback's mix, left and right in turn.
    std::vector<float> ReadMix(float seconds);
};

}  // namespace engine
