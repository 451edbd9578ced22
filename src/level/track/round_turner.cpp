/*
 * Gives position and heading on the arc between two segments. `Reset` fixes the centre, start
 * angle and sense of turning; `Update` converts metres to an angle and stores what `Pos` and `Dir`
 * answer.
 */
#include "level/track/round_turner.h"

#include "core/ksi_app.h"

namespace ks {

using engine::Vec3;

namespace {

constexpr float RIGHT_ANGLE = engine::PI / 2;

Vec3 OnUnitCircle(float angle) { return {std::cos(angle), 0, std::sin(angle)}; }

}  // namespace

bool RoundTurner::Reset(const TrackSegment& from, const TrackSegment& to, int line, float turnDistance) {
    if (!from.valid() || !to.valid() || turnDistance <= 0) {
        ksi::App::Error("invalid round turn params");
        return false;
    }
    const Vec3 before = from.Direction();
    const Vec3 after = to.Direction();
    m_radius = turnDistance;
    // From +z to +x with radius 2, the centre is the corner plus (2, 0, -2), and the arc runs from
    // 2 before the corner to 2 beyond it.
    m_center = to.GetPos(0, line) + (after - before) * m_radius;
    m_angleDir = engine::Cross(before, after).y < 0 ? 1 : -1;
    m_startAngle = std::atan2(before.z, before.x) - m_angleDir * RIGHT_ANGLE;
    return true;
}

bool RoundTurner::Update(float distance) {
    if (m_radius <= 0) return false;
    const float angle = m_startAngle + m_angleDir * engine::Clamp(distance, 0.0F, TurnLength()) / m_radius;
    m_pos = m_center + OnUnitCircle(angle) * m_radius;
    m_dir = OnUnitCircle(angle + m_angleDir * RIGHT_ANGLE);
    return true;
}

}  // namespace ks
