#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The engine's clocks, which all advance at the start of a frame.
class Time {
public:
    static constexpr float FIXED_STEP = 1.0F / 60;
    /// Keeps a load or a resume from becoming one huge game step.
    static constexpr float MAX_GAME_STEP = 0.1F;

    /// This frame's game step: capped, then multiplied by the time scale.
    static float deltaTime() { return s_deltaTime; }
    /// The sum of the game steps.
    static double time() { return s_time; }
    static float timeScale() { return s_timeScale; }
    /// Takes effect with the next frame.
    static void setTimeScale(float scale) { s_timeScale = scale > 0 ? scale : 0; }

    /// This frame's real step: neither capped nor scaled, and it includes time spent paused.
    static float realDeltaTime() { return s_realDeltaTime; }
    /// Monotonic seconds since the start.
    static double realTime() { return s_realTime; }
    static std::int64_t frameCount() { return s_frameCount; }

    using Instant = std::chrono::sys_time<std::chrono::microseconds>;

    /// The device's clock, which its owner may set. Local time follows from it by the C library's time zone.
    static Instant utcNow();

    // For hosts.

    /// From now on the device's clock starts at `now` and moves with real time alone.
    static void SetVirtualClock(Instant now);
    /// Lets real time pass; the next frame's step includes it.
    static void Pass(double seconds) { s_realTime += seconds; }
    static void BeginFrame();

private:
    static inline float s_deltaTime = 0;
    static inline float s_realDeltaTime = 0;
    static inline float s_timeScale = 1;
    static inline double s_time = 0;
    static inline double s_realTime = 0;
    static inline double s_frameStart = 0;
    static inline std::int64_t s_frameCount = 0;
};

}  // namespace engine
