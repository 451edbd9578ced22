#pragma once

namespace ui {

/// An angle in degrees that follows a finger, and slows evenly to a stop when the finger lets go.
class Turntable {
public:
    explicit Turntable(float angle = 0) : m_angle(angle) {}

    float angle() const { return m_angle; }

    void Grab(int x);
    // These answer whether a finger was holding it.
    bool Drag(int x, float deltaTime);
    bool Release();
    bool Stop();

    void Coast(float deltaTime);

private:
    enum class State { Idle, Dragging, Coasting };

    State m_state = State::Idle;
    float m_angle;
    float m_speed = 0;
    int m_x = 0;
    float m_coastStartAngle = 0;
    float m_coastTime = 0;
};

}  // namespace ui
