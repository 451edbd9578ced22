#pragma once

#include "level/track/track_line_follower.h"

namespace ks {

/// The runner's place on the track: a lane and, during a lane switch, a second one that it is sliding over to.
/// It is off the track until a `Reset` succeeds, and then answers zero, forward, null or false.
class TrackFollower {
public:
    using NextPointSelector = ks::NextPointSelector;

    /// Starts at `start`, heading for its forward successor.
    void Reset(const LevelTrackPoint::Ptr& start, int line, int lineCount, float lineDistance, float turnDistance);
    void Clear() { *this = {}; }

    /// Answers the new position. The speeds are metres a second, along the lane and across.
    engine::Vec3 Move(float dt, float lineSpeed, float switchSpeed);
    bool SwitchLine(bool left);
    /// Reverses a switch from where the body was stopped.
    bool RollbackLineSwitch(engine::Vec3 bodyPosition);
    /// Chooses the way at the next junction; forward takes back a turn that has not begun.
    bool Turn(NextPointSelector selector);

    engine::Vec3 CurrentPosition() const { return GetPosWithLineSwitchPhase(switchFraction()); }
    engine::Vec3 CurrentDirection() const;
    float CurrentDistance() const { return m_lineFollower.Distance(); }
    LevelTrackPoint::Ptr CurrentToPoint() const { return m_lineFollower.CurrentToPoint(); }
    engine::Vec3 currentMiddlePoint() const { return m_lineFollower.MiddlePosition(); }
    /// The lane that a running switch started from.
    int CurrentLine() const { return m_onTrack ? m_lineFollower.Line() : 0; }
    bool NoWay() const { return m_lineFollower.NoWay(); }

    bool OnLineSwitch() const { return m_newLineFollower.has_value(); }
    /// From 0 to 1, without a jump at a rollback.
    float LineSwitchPhase() const { return engine::Clamp01(switchFraction() * m_lineSwitchPhaseMultiplier); }
    engine::Vec3 GetPosWithLineSwitchPhase(float phase) const;

    bool CanTurn_Left() const { return m_lineFollower.CanTurn_Left(); }
    bool CanTurn_Right() const { return m_lineFollower.CanTurn_Right(); }
    float DistanceToTurnSegment_Left() const { return m_lineFollower.TurnLeftDistance(); }
    float DistanceToTurnSegment_Right() const { return m_lineFollower.TurnRightDistance(); }
    /// On the arc of a turn.
    bool OnTurnSegment() const { return m_lineFollower.OnTurn() || (m_newLineFollower && m_newLineFollower->OnTurn()); }
    float TurnPhase() const;

private:
    void AdvanceLineSwitch(float distance);
    float switchFraction() const { return m_newLineFollower ? m_lineSwitchPos / m_lineDistance : 0; }

    float m_lineDistance = 0;
    TrackLineFollower m_lineFollower;
    std::optional<TrackLineFollower> m_newLineFollower;
    float m_lineSwitchPos = 0;  ///< Metres moved sideways.
    float m_lineSwitchPhaseMultiplier = 1;
    bool m_rollbackLineSwitch = false;
    bool m_onTrack = false;
};

}  // namespace ks
