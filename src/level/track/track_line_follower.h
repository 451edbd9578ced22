#pragma once

#include <optional>

#include "level/track/level_track_point.h"
#include "level/track/round_turner.h"

namespace ks {

/// A place on one lane of the track, which moves from segment to segment and round the turns chosen for it.
/// Each segment reaches half a road's width past its track point, and so across the lanes of a crossing road.
class TrackLineFollower {
public:
    /// One lane of one segment.
    struct SegmentState {
        LevelTrackPoint::Ptr toPoint;
        int line = 0;
        TrackSegment segment;
        float segmentLength = 0;  ///< Where the lane leaves the segment: short of its end when a turn is chosen.
        NextPointSelector nextPointSelector = NextPointSelector::forward;
        NextPointSelector fromTurn = NextPointSelector::forward;
    };

    static LevelTrackPoint::Ptr GetNextPoint(const LevelTrackPoint* point, NextPointSelector selector);
    static LevelTrackPoint::Ptr GetNextPoint(const SegmentState& state);
    /// The segment after the state's, starting where its lane leaves; none at the end of the track.
    static std::optional<TrackSegment> LoadNextSegment(const SegmentState& state, int lineCount, float lineDistance,
                                                       float halfWidth);

    bool Reset(engine::Vec3 start, engine::Vec3 direction, LevelTrackPoint::Ptr toPoint, int line, int lineCount,
               float lineDistance, NextPointSelector selector, float turnDistance);
    /// Advances by so many metres and answers the new position.
    engine::Vec3 Move(float distance);
    /// The same place on a neighbouring lane; none for any other lane.
    std::optional<TrackLineFollower> CloneWithNewLine(int line) const;

    bool CanChangeNextPointSelector(NextPointSelector selector) const;
    bool SetNextPointSelector(NextPointSelector selector);

    engine::Vec3 Position() const;
    engine::Vec3 Direction() const;
    /// The point of the road's axis beside the position. A turn has no axis, so there it is the position itself.
    engine::Vec3 MiddlePosition() const;
    /// Along the segment, or along the arc of a turn.
    float Distance() const { return m_currentPos; }
    int Line() const { return m_onLine ? m_currentSegment.line : -1; }
    const LevelTrackPoint::Ptr& CurrentToPoint() const { return m_currentSegment.toPoint; }
    /// The track ended here, and the follower has stopped for good.
    bool NoWay() const { return m_noWay; }

    bool OnTurn() const { return m_onTurn; }
    float TurnPhase() const;
    /// Metres until the junction is near, negative from there on.
    float DistanceToTurn() const;
    float TurnLeftDistance() const { return TurnAhead(NextPointSelector::left) ? DistanceToTurn() : 0; }
    float TurnRightDistance() const { return TurnAhead(NextPointSelector::right) ? DistanceToTurn() : 0; }
    bool CanTurn_Left() const { return CanTurn(NextPointSelector::left); }
    bool CanTurn_Right() const { return CanTurn(NextPointSelector::right); }

private:
    /// Picks the nearest lane of the crossing road that can still be reached, and cuts the segment there.
    bool UpdateTurnData();
    bool TurnAhead(NextPointSelector side) const;
    bool CanTurn(NextPointSelector side) const;

    void LeaveTurn();
    void RunIntoNextSegment();
    void TurnIntoNextSegment();
    void EnterSegment(const TrackSegment& segment);
    float remainingDistance() const { return m_currentSegment.segment.Distance() - m_currentPos; }
    float halfWidth() const { return static_cast<float>(m_lineCount - 1) * m_lineDistance / 2; }

    int m_lineCount = 0;
    float m_lineDistance = 0;
    float m_currentPos = 0;
    float m_turnDistance = 0;
    RoundTurner m_roundTurner;
    int m_turnLine = 0;  ///< The lane on the next segment.
    bool m_onTurn = false;
    bool m_onLine = false;
    bool m_noWay = false;
    SegmentState m_currentSegment;
    TrackSegment m_prevSegment;
};

}  // namespace ks
