#pragma once

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace ks {

class TrackPoint;

/// The walk off the lanes at the end of a level, along the forward links of the finish sector's own track points.
class TrackFinisher {
public:
    /// Does nothing without a first point.
    void Init(engine::Vec3 start, TrackPoint* first);
    /// Answers the new position; zero before `Init`.
    engine::Vec3 Move(float dt, float speed);

    bool FinishPointReached() const { return m_onFinish; }
    /// Where the walk is heading, for the camera to look at.
    engine::Vec3 FinishPointPosition() const { return m_finishTrackPoint; }
    engine::Vec3 CurrentDirection() const { return m_direction; }

private:
    void BeginLeg(engine::Vec3 from, TrackPoint& to);

    engine::Vec3 m_fromPoint;
    engine::Vec3 m_toPoint;
    float m_currentPos = 0;
    float m_distance = 0;
    engine::Vec3 m_direction{0, 0, 1};
    engine::Ref<TrackPoint> m_toTrackPoint;
    engine::Vec3 m_finishTrackPoint;
    bool m_onFinish = false;
    bool m_initialized = false;
};

}  // namespace ks
