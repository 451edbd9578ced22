#pragma once

#include "level/track/track_segment.h"

namespace ks {

/// The quarter circle from a lane of one segment into a lane of the next, which lies at a right angle to it.
class RoundTurner {
public:
    static float GetTurnLength(float turnDistance) { return engine::PI / 2 * turnDistance; }

    /// The arc ends `turnDistance`, its radius, along lane `line` of `to`. Logs and fails for bad values.
    bool Reset(const TrackSegment& from, const TrackSegment& to, int line, float turnDistance);
    /// Goes to so many metres along the arc; false before a `Reset`.
    bool Update(float distance);

    float TurnLength() const { return GetTurnLength(m_radius); }
    engine::Vec3 Pos() const { return m_pos; }
    engine::Vec3 Dir() const { return m_dir; }

private:
    float m_radius = 0;
    float m_startAngle = 0;  ///< Radians, from the x axis towards the z axis.
    float m_angleDir = 0;    ///< 1 turns left, -1 right.
    engine::Vec3 m_center;
    engine::Vec3 m_pos;
    engine::Vec3 m_dir{0, 0, 1};
};

}  // namespace ks
