/*
 * Turns a distance and a lane number into a point, from an axis and a sideways step that Reset
 * works out once.
 */
#include "level/track/track_segment.h"

namespace ks {

using engine::Vec3;

bool TrackSegment::Reset(Vec3 from, Vec3 to, int lineCount, float lineDistance) {
    *this = {};
    if (lineCount <= 0) return false;
    m_from = from;
    m_to = to;
    m_dir = engine::Normalize(to - from);
    m_distance = engine::Distance(from, to);
    m_lineStep = engine::Normalize(engine::Cross(engine::UP, m_dir)) * lineDistance;
    m_lineCount = lineCount;
    return true;
}

Vec3 TrackSegment::GetPos(float distance, int line) const {
    if (!valid()) return {};
    const int last = m_lineCount - 1;
    // Lanes lie evenly about the axis: of three, lane 0 is at -1 step and lane 2 at +1; of four,
    // lane 0 is at -1.5.
    const float linesFromAxis = static_cast<float>(engine::Clamp(line, 0, last)) - static_cast<float>(last) / 2;
    return GetMiddlePos(distance) + m_lineStep * linesFromAxis;
}

Vec3 TrackSegment::GetMiddlePos(float distance) const {
    return engine::Lerp(m_from, m_to, engine::InverseLerp(0, m_distance, distance));
}

}  // namespace ks
