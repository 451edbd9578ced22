/*
 * Walks a position along linked track points. `Init` begins the first leg and looks up the chain's
 * end; `Move` uses up the current leg, begins the next, and stays at the last point once no link
 * follows.
 */
#include "level/track/track_finisher.h"

#include "level/track/track_point.h"

namespace ks {

using engine::Vec3;

namespace {

constexpr int MAX_FINISH_LINKS = 8;  // ends the search in a chain that loops

}  // namespace

void TrackFinisher::Init(Vec3 start, TrackPoint* first) {
    if (!first) return;
    *this = {};
    BeginLeg(start, *first);
    const TrackPoint* last = first;
    for (int link = 0; link < MAX_FINISH_LINKS && last->forwardPoint(); ++link) last = last->forwardPoint();
    m_finishTrackPoint = last->position();
    m_initialized = true;
}

Vec3 TrackFinisher::Move(float dt, float speed) {
    if (!m_initialized || m_onFinish) return m_toPoint;
    m_currentPos += std::max(dt * speed, 0.0F);
    if (m_currentPos >= m_distance) {
        TrackPoint* next = m_toTrackPoint ? m_toTrackPoint->forwardPoint() : nullptr;
        m_onFinish = !next;
        if (m_onFinish) return m_toPoint;
        // The overshoot carries over: 5.5 along a leg of 5 starts the next at 0.5. One call
        // changes legs once at most, and any further excess waits for the next call.
        m_currentPos -= m_distance;
        BeginLeg(m_toPoint, *next);
    }
    return engine::MoveTowards(m_fromPoint, m_toPoint, m_currentPos);
}

void TrackFinisher::BeginLeg(Vec3 from, TrackPoint& to) {
    m_fromPoint = from;
    m_toPoint = to.position();
    m_toTrackPoint = &to;
    m_distance = engine::Distance(m_fromPoint, m_toPoint);
    m_direction = engine::Normalize(m_toPoint - m_fromPoint);
}

}  // namespace ks
