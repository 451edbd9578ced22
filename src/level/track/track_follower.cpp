/*
 * Moves the runner with one lane follower and, during a lane switch, blends in a second.
 * `SwitchLine` clones the second, `Move` advances both equally and shifts the blend, and at the
 * end the new follower replaces the old or, after a rollback, is dropped. The blend is the
 * sideways distance divided by the lane spacing.
 */
#include "level/track/track_follower.h"

#include "engine/math/rotation.h"

namespace ks {

using engine::Vec3;

void TrackFollower::Reset(const LevelTrackPoint::Ptr& start, int line, int lineCount, float lineDistance,
                          float turnDistance) {
    // Built aside and then assigned whole, so nothing of an earlier run, such as an unfinished
    // switch, survives even a failed start.
    TrackFollower placed;
    if (start && start->forwardPoint() && lineDistance > 0 && turnDistance > 0) {
        const LevelTrackPoint::Ptr& target = start->forwardPoint();
        const Vec3 direction = engine::Normalize(target->position() - start->position());
        placed.m_lineDistance = lineDistance;
        placed.m_onTrack = placed.m_lineFollower.Reset(start->position(), direction, target, line, lineCount,
                                                       lineDistance, NextPointSelector::forward, turnDistance);
    }
    *this = std::move(placed);
}

Vec3 TrackFollower::Move(float dt, float lineSpeed, float switchSpeed) {
    // Comes before the forward step: if the switch ends here, the follower that takes over still
    // moves exactly once in this call.
    if (m_newLineFollower) AdvanceLineSwitch(dt * (OnTurnSegment() ? lineSpeed : switchSpeed));
    m_lineFollower.Move(dt * lineSpeed);
    if (m_newLineFollower) m_newLineFollower->Move(dt * lineSpeed);
    return CurrentPosition();
}

void TrackFollower::AdvanceLineSwitch(float distance) {
    m_lineSwitchPos += m_rollbackLineSwitch ? -distance : distance;
    const bool over = m_rollbackLineSwitch ? m_lineSwitchPos <= 0 : m_lineSwitchPos >= m_lineDistance;
    if (!over) return;
    if (!m_rollbackLineSwitch) m_lineFollower = std::move(*m_newLineFollower);
    m_newLineFollower.reset();
}

bool TrackFollower::SwitchLine(bool left) {
    if (m_newLineFollower) return false;
    m_newLineFollower = m_lineFollower.CloneWithNewLine(m_lineFollower.Line() + (left ? -1 : 1));
    m_rollbackLineSwitch = false;
    m_lineSwitchPos = 0;
    m_lineSwitchPhaseMultiplier = 1;
    return OnLineSwitch();
}

bool TrackFollower::RollbackLineSwitch(Vec3 bodyPosition) {
    if (!m_newLineFollower) return false;
    const float phase = LineSwitchPhase();
    const Vec3 side = engine::Normalize(engine::Cross(engine::UP, CurrentDirection()));
    const float offset = std::abs(engine::Dot(bodyPosition - m_lineFollower.Position(), side));
    m_lineSwitchPos = std::min(offset, m_lineDistance);
    // Keeps the phase steady while the position snaps to the body. With lanes 2 apart and 1.5
    // covered, the phase is 0.75; a body stopped at 1 gives a fraction of 0.5 and a multiplier of
    // 1.5, again 0.75.
    m_lineSwitchPhaseMultiplier = m_lineSwitchPos > 0 ? phase / switchFraction() : 1;
    m_rollbackLineSwitch = !m_rollbackLineSwitch;
    return true;
}

bool TrackFollower::Turn(NextPointSelector selector) {
    if (!m_lineFollower.CanChangeNextPointSelector(selector)) return false;
    // The current lane is only asked first and is set last, so a refusal by either follower leaves
    // its way unchanged.
    if (m_newLineFollower && !m_newLineFollower->SetNextPointSelector(selector)) return false;
    return m_lineFollower.SetNextPointSelector(selector);
}

Vec3 TrackFollower::CurrentDirection() const {
    const Vec3 direction = m_lineFollower.Direction();
    if (!m_newLineFollower) return direction;
    const engine::Quat toNewLine = engine::FromToRotation(direction, m_newLineFollower->Direction());
    return engine::Slerp(engine::Quat(), toNewLine, switchFraction()) * direction;
}

Vec3 TrackFollower::GetPosWithLineSwitchPhase(float phase) const {
    const Vec3 position = m_lineFollower.Position();
    return m_newLineFollower ? engine::Lerp(position, m_newLineFollower->Position(), phase) : position;
}

float TrackFollower::TurnPhase() const {
    const float phase = m_lineFollower.TurnPhase();
    return m_newLineFollower ? engine::Lerp(phase, m_newLineFollower->TurnPhase(), LineSwitchPhase()) : phase;
}

}  // namespace ks
