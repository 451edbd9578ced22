#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/input/input.h"

namespace ui {

/// One change of one finger, in screen pixels from the top left.
struct Touch {
    enum class Phase { None, Begin, Move, End, Abort };
    static constexpr int MAX_FINGERS = 8;

    int id = 0;
    int x = 0;
    int y = 0;
    float deltaTime = 0;
    Phase phase = Phase::None;
};

/// Turns the engine's touches into the interface's, and drops with a warning those that make no sense.
class TouchProcessor {
public:
    /// Once a frame.
    void ProcessTouches(std::span<const engine::Touch> touches = engine::Input::touches());
    const std::vector<Touch>& touches() const { return m_touches; }

private:
    void Process(const engine::Touch& touch);

    std::array<Touch::Phase, Touch::MAX_FINGERS> m_touchStates{};
    std::vector<Touch> m_touches;
};

}  // namespace ui
