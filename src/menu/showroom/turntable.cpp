/*
 * Turns finger movement into an angle: Grab starts a drag, Drag adds to the angle and measures
 * speed, and Release hands that speed to Coast.
 */
#include "menu/showroom/turntable.h"

#include <algorithm>
#include <utility>

namespace ui {
namespace {

constexpr float DEGREES_PER_PIXEL = 0.2F;
constexpr float COAST_SECONDS = 0.4F;
constexpr float MIN_DELTA_TIME = 0.001F;

}  // namespace

void Turntable::Grab(int x) {
    m_state = State::Dragging;
    m_x = x;
    m_speed = 0;
}

bool Turntable::Drag(int x, float deltaTime) {
    if (m_state != State::Dragging) return false;
    // Moving right lowers the angle: from x = 100 to 150 gives -50 * 0.2 = -10 degrees.
    const float step = static_cast<float>(std::exchange(m_x, x) - x) * DEGREES_PER_PIXEL;
    // The lower bound avoids dividing by zero.
    m_speed = step / std::max(deltaTime, MIN_DELTA_TIME);
    m_angle += step;
    return true;
}

bool Turntable::Release() {
    if (m_state != State::Dragging) return false;
    m_state = State::Coasting;
    m_coastStartAngle = m_angle;
    m_coastTime = 0;
    return true;
}

bool Turntable::Stop() { return std::exchange(m_state, State::Idle) == State::Dragging; }

void Turntable::Coast(float deltaTime) {
    if (m_state != State::Coasting) return;
    m_coastTime = std::min(m_coastTime + deltaTime, COAST_SECONDS);
    if (m_coastTime >= COAST_SECONDS) m_state = State::Idle;
    const float acceleration = -m_speed / COAST_SECONDS;
    // Computed from the start angle, so frame length adds no error: 50 degrees per second ends 10
    // degrees further on.
    m_angle = m_coastStartAngle + m_speed * m_coastTime + acceleration * m_coastTime * m_coastTime / 2;
}

}  // namespace ui
