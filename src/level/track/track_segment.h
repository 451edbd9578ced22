#pragma once

#include "engine/math/vector.h"

namespace ks {

/// A straight stretch of road with its parallel lanes, numbered from 0 at the left.
/// Until a `Reset` succeeds it has no length and points forward.
class TrackSegment {
public:
    /// False without lanes.
    bool Reset(engine::Vec3 from, engine::Vec3 to, int lineCount, float lineDistance);

    /// The point of a lane so far along; both are clamped to the segment.
    engine::Vec3 GetPos(float distance, int line) const;
    /// The same on the road's axis.
    engine::Vec3 GetMiddlePos(float distance) const;

    bool valid() const { return m_lineCount > 0; }
    engine::Vec3 From() const { return m_from; }
    engine::Vec3 To() const { return m_to; }
    engine::Vec3 Direction() const { return m_dir; }
    float Distance() const { return m_distance; }

private:
    engine::Vec3 m_from;
    engine::Vec3 m_to;
    engine::Vec3 m_dir{0, 0, 1};
    float m_distance = 0;
    engine::Vec3 m_lineStep;  ///< From a lane to its right neighbour.
    int m_lineCount = 0;
};

}  // namespace ks
