/*
 * Moves a point along one lane of a graph of track points, by straight segments joined directly or
 * by an arc. Move advances m_currentPos and hands over to the next segment where the lane leaves
 * the current one, or at the start of the arc before that. m_currentPos is measured along the arc
 * during a turn and along the segment otherwise, so each passage between them converts it.
 * UpdateTurnData has to follow a change of segment, selector or lane.
 */
#include "level/track/track_line_follower.h"

#include "core/ksi_app.h"

namespace ks {

using engine::Vec3;

LevelTrackPoint::Ptr TrackLineFollower::GetNextPoint(const LevelTrackPoint* point, NextPointSelector selector) {
    if (!point) return nullptr;
    switch (selector) {
        case NextPointSelector::left: return point->leftPoint();
        case NextPointSelector::forward: return point->forwardPoint();
        case NextPointSelector::right: return point->rightPoint();
    }
    ksi::App::Warning("invalid next point");
    return nullptr;
}

LevelTrackPoint::Ptr TrackLineFollower::GetNextPoint(const SegmentState& state) {
    return GetNextPoint(state.toPoint.get(), state.nextPointSelector);
}

std::optional<TrackSegment> TrackLineFollower::LoadNextSegment(const SegmentState& state, int lineCount,
                                                               float lineDistance, float halfWidth) {
    const LevelTrackPoint::Ptr next = GetNextPoint(state);
    if (!next) return std::nullopt;
    const Vec3 joint = state.toPoint->position();
    const Vec3 direction = engine::Normalize(next->position() - joint);
    const Vec3 laneEnd = state.segment.GetPos(state.segmentLength, state.line);
    // The lane's end is projected onto the next road's axis, so the new segment starts level with
    // the lane being left. Straight on with three lanes 2 apart, the old segment ends 2 past the
    // joint and the new one starts there.
    const Vec3 from = joint + direction * engine::Dot(laneEnd - joint, direction);
    TrackSegment segment;
    if (!segment.Reset(from, next->position() + direction * halfWidth, lineCount, lineDistance)) return std::nullopt;
    return segment;
}

bool TrackLineFollower::Reset(Vec3 start, Vec3 direction, LevelTrackPoint::Ptr toPoint, int line, int lineCount,
                              float lineDistance, NextPointSelector selector, float turnDistance) {
    if (!toPoint || line < 0 || line >= lineCount) return false;
    *this = {};
    m_lineCount = lineCount;
    m_lineDistance = lineDistance;
    m_turnDistance = turnDistance > 0 ? turnDistance : 1;
    m_onLine = true;
    // halfWidth reads the lane fields set above, and toPoint has to be read before it is moved
    // away.
    m_currentSegment.segment.Reset(start, toPoint->position() + direction * halfWidth(), lineCount, lineDistance);
    m_currentSegment.toPoint = std::move(toPoint);
    m_currentSegment.line = line;
    m_currentSegment.nextPointSelector = selector;
    UpdateTurnData();
    return true;
}

Vec3 TrackLineFollower::Move(float distance) {
    if (!m_onLine || m_noWay) return Position();
    m_currentPos += distance;
    if (m_onTurn && m_currentPos >= m_roundTurner.TurnLength()) LeaveTurn();

    if (m_onTurn) {
        m_roundTurner.Update(m_currentPos);
    } else if (m_currentSegment.nextPointSelector == NextPointSelector::forward) {
        if (m_currentPos >= m_currentSegment.segmentLength) RunIntoNextSegment();
    } else if (m_currentPos >= m_currentSegment.segmentLength - m_turnDistance) {
        TurnIntoNextSegment();
    }
    return Position();
}

void TrackLineFollower::LeaveTurn() {
    // The new segment starts at the corner and the arc ends m_turnDistance into it, so the
    // overshoot is added to that. With a turn distance of 5 and an arc of 7.85, position 8 becomes
    // 5.15.
    m_currentPos += m_turnDistance - RoundTurner::GetTurnLength(m_turnDistance);
    m_onTurn = false;
}

void TrackLineFollower::RunIntoNextSegment() {
    const auto next = LoadNextSegment(m_currentSegment, m_lineCount, m_lineDistance, halfWidth());
    m_noWay = !next;
    // The position stays past the end, where GetPos clamps it to the segment, and later moves
    // return at once.
    if (m_noWay) return;
    m_currentPos -= m_currentSegment.segmentLength;
    EnterSegment(*next);
}

void TrackLineFollower::TurnIntoNextSegment() {
    const auto next = LoadNextSegment(m_currentSegment, m_lineCount, m_lineDistance, halfWidth());
    m_noWay = !next || !m_roundTurner.Reset(m_currentSegment.segment, *next, m_turnLine, m_turnDistance);
    if (m_noWay) return;
    // Counts from the start of the arc. This has to come before EnterSegment, which replaces the
    // segment whose length is read.
    m_currentPos -= m_currentSegment.segmentLength - m_turnDistance;
    m_onTurn = true;
    m_roundTurner.Update(m_currentPos);
    if (m_currentPos >= m_roundTurner.TurnLength()) LeaveTurn();
    EnterSegment(*next);
}

void TrackLineFollower::EnterSegment(const TrackSegment& segment) {
    m_prevSegment = m_currentSegment.segment;
    // The new state is built in full from the old one before it is assigned. Its selector is
    // forward by default, so a turn must be chosen anew on each segment entered.
    m_currentSegment = SegmentState{.toPoint = GetNextPoint(m_currentSegment),
                                    .line = m_turnLine,
                                    .segment = segment,
                                    .fromTurn = m_currentSegment.nextPointSelector};
    UpdateTurnData();
}

std::optional<TrackLineFollower> TrackLineFollower::CloneWithNewLine(int line) const {
    const SegmentState& state = m_currentSegment;
    TrackLineFollower clone;
    if (!m_onLine || std::abs(line - state.line) != 1 ||
        !clone.Reset(state.segment.From(), state.segment.Direction(), state.toPoint, line, m_lineCount, m_lineDistance,
                     NextPointSelector::forward, m_turnDistance)) {
        return std::nullopt;
    }

    clone.m_currentPos = m_currentPos;
    if (m_onTurn) {
        // The outer lane is the right one in a left turn and the left one in a right turn. It gets
        // an arc of its own. An inner lane goes straight onto the new segment, its arc position
        // scaled to m_turnDistance: halfway round with a distance of 5 gives 2.5.
        const bool outwards = (state.fromTurn == NextPointSelector::left) == (line > state.line);
        clone.m_onTurn = outwards && clone.m_roundTurner.Reset(m_prevSegment, state.segment, line, m_turnDistance);
        if (!clone.m_onTurn) clone.m_currentPos *= m_turnDistance / m_roundTurner.TurnLength();
    }
    clone.m_prevSegment = m_prevSegment;
    // The real selector waits until the position is set, because UpdateTurnData picks the turn
    // lane by that position.
    clone.m_currentSegment.nextPointSelector = state.nextPointSelector;
    clone.UpdateTurnData();

    // A move crosses one boundary at most, and the clone may stand past both a turn's end and a segment's.
    clone.Move(0);
    clone.Move(0);
    return clone;
}

bool TrackLineFollower::UpdateTurnData() {
    SegmentState& state = m_currentSegment;
    const float fullLength = state.segment.Distance();
    if (state.nextPointSelector == NextPointSelector::forward) {
        state.segmentLength = fullLength;
        m_turnLine = state.line;
        return true;
    }
    const bool right = state.nextPointSelector == NextPointSelector::right;
    if (!right && state.nextPointSelector != NextPointSelector::left) {
        ksi::App::Error("TURN ERROR: invalid turn");
        return false;
    }
    // Tries the nearest crossing lane first and skips those whose arc should already have begun.
    // With a length of 52, three lanes 2 apart and a turn distance of 5, the cuts are 48, 50 and
    // 52. At position 44 the first is too late, as its arc starts at 43, so the cut is 50 and the
    // lane 1.
    for (int linesShort = m_lineCount - 1; linesShort >= 0; --linesShort) {
        const float length = fullLength - static_cast<float>(linesShort) * m_lineDistance;
        if (m_currentPos > length - m_turnDistance) continue;
        state.segmentLength = length;
        m_turnLine = right ? linesShort : m_lineCount - 1 - linesShort;
        return true;
    }
    ksi::App::Error("TURN ERROR: unable to turn");
    return false;
}

bool TrackLineFollower::CanChangeNextPointSelector(NextPointSelector selector) const {
    if (!m_onLine || m_onTurn) return false;
    if (selector == m_currentSegment.nextPointSelector) return true;
    // Short of this limit the farthest lane is still within reach, so UpdateTurnData finds a cut.
    // Forward needs a link as well.
    return m_currentPos < m_currentSegment.segment.Distance() - m_turnDistance && TurnAhead(selector);
}

bool TrackLineFollower::SetNextPointSelector(NextPointSelector selector) {
    if (!CanChangeNextPointSelector(selector)) return false;
    m_currentSegment.nextPointSelector = selector;
    UpdateTurnData();
    return true;
}

bool TrackLineFollower::TurnAhead(NextPointSelector side) const {
    return !m_onTurn && GetNextPoint(m_currentSegment.toPoint.get(), side);
}

bool TrackLineFollower::CanTurn(NextPointSelector side) const {
    return TurnAhead(side) && m_turnDistance <= remainingDistance();
}

float TrackLineFollower::DistanceToTurn() const {
    return remainingDistance() - m_turnDistance * static_cast<float>(m_lineCount);
}

float TrackLineFollower::TurnPhase() const {
    return m_onTurn ? engine::Clamp01(m_currentPos / m_roundTurner.TurnLength()) : 0;
}

Vec3 TrackLineFollower::Position() const {
    return m_onTurn ? m_roundTurner.Pos() : m_currentSegment.segment.GetPos(m_currentPos, m_currentSegment.line);
}

Vec3 TrackLineFollower::Direction() const {
    return m_onTurn ? m_roundTurner.Dir() : m_currentSegment.segment.Direction();
}

Vec3 TrackLineFollower::MiddlePosition() const {
    return m_onTurn ? m_roundTurner.Pos() : m_currentSegment.segment.GetMiddlePos(m_currentPos);
}

}  // namespace ks
