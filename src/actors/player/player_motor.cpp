/*
 * Moves the runner by comparing where the track follower wants him with where his body is, and
 * hands the difference to the character controller. Init must come first, then SetCamera, then
 * ManualUpdate each frame. An update ages a death, takes the step along the track, settles ground
 * or flight, moves the body and poses the camera last, so that the camera sees the new position.
 * Death fades the pace, and the finish replaces the follower with a finisher.
 */
#include "actors/player/player_motor.h"

#include "actors/player/player_animation.h"
#include "core/app.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "level/level_states.h"
#include "level/sectors/sector_manager.h"
#include "level/track/track_point.h"

using engine::Vec3;

namespace {

constexpr float MIN_DEATH_TIME = 0.01F;
constexpr float MIN_STEP_TIME = 0.001F;
constexpr float GROUND_PRESS = 0.1F;  // metres a frame, so that the controller keeps reporting the ground
constexpr float NO_WAY_LENGTH = 100;
constexpr float PIT_STOP_TIME = 0.625F;
constexpr float PIT_DEPTH = 10;

float Fade(float time, float duration) { return duration > 0 ? 1 - engine::Clamp01(time / duration) : 0; }

}  // namespace

void PlayerMotor::OnCreate() {
    // Both times become at least 0.01 s when authored as zero or less; FlyToDeathPoint divides by
    // the second without a check of its own.
    if (_ForwardDieMoveTime <= 0) _ForwardDieMoveTime = MIN_DEATH_TIME;
    if (_WallDieCameraTime <= 0) _WallDieCameraTime = MIN_DEATH_TIME;
    m_jumpGravity = Gravity;
    // The peak of the standard jump, by which AimCamera scales its pitch. A velocity of 10 and a
    // gravity of 20 rise for 0.5 s, to 0.5 * 10 - 20 * 0.25 / 2 = 2.5 m.
    m_jumpHeight = CalculateJumpHeight(CalculateHalfJumpDuration(JumpVelocity, Gravity), JumpVelocity, Gravity);
}

void PlayerMotor::Init(const ks::LevelTrackPoint::Ptr& startPoint, int startLine, int lineCount, float lineDistance,
                       float turnDistance, ks::SectorManager* sectorManager) {
    if (m_started) return;
    m_characterController = GetComponent<engine::CharacterController>();
    m_playerAnimation = GetComponent<PlayerAnimation>();
    m_sectorManager = sectorManager;
    m_trackFollower.Reset(startPoint, startLine, lineCount, lineDistance, turnDistance);
    transform().setPosition(follower().CurrentPosition());
    m_playerAnimation->Run_NoTarget();
    m_started = true;
}

void PlayerMotor::SwitchLine(bool left) {
    if (!takesCommands() || !follower().SwitchLine(left)) return;
    m_switchToLeftLine = left;
    if (!follower().OnTurnSegment()) m_doCamSwitchShift = true;
}

bool PlayerMotor::Turn(bool left) {
    const auto way = left ? ks::NextPointSelector::left : ks::NextPointSelector::right;
    if (!takesCommands() || m_onTurn || !follower().Turn(way)) return false;
    if (m_sectorManager) m_sectorManager->BeginTurn(!left);
    m_leftTurn = left;
    m_onTurn = true;
    m_turnBegun = false;
    return true;
}

void PlayerMotor::OnTouchWall(WallTouch touch) {
    if (!takesCommands() || touch == WallTouch::None || !follower().OnLineSwitch()) return;
    if (!follower().RollbackLineSwitch(transform().position())) App::Warning("can't rollback line switch");
}

void PlayerMotor::SetGroundLevel(float level) {
    m_groundLevel = level;
    m_playerHeight.SetTo(level, _PlayerChangeHeightSpeed);
}

void PlayerMotor::RestoreTrackFollower() { m_noWayFollower.reset(); }

void PlayerMotor::Finish(Vec3 cameraPoint, ks::TrackPoint* startPoint) {
    if (!m_started || m_onFinish || !startPoint) return;
    m_trackFinisher.Init(transform().position(), startPoint->forwardPoint() ? startPoint->forwardPoint() : startPoint);
    // Needs the finisher initialised above, because the camera is aimed at its end point.
    BeginFinishPose(cameraPoint);
    m_onFinish = true;
}

void PlayerMotor::Die(DieType type) {
    if (!m_started || dying()) return;
    m_dieType = type;
    DetachCamera();
}

void PlayerMotor::ManualUpdate(float dt) {
    if (!m_started || !m_camera) return;
    const Vigour vigour = UpdateDeath(dt);
    // RunPastEndOfTrack sets m_noWay, which turns takesCommands off, so this happens once.
    if (follower().NoWay() && takesCommands() && !dying()) RunPastEndOfTrack();

    Vec3 step = StepAlongTrack(dt, vigour.speed);
    UpdateFooting();
    if (!m_onGround) step.y = StepInFlight(dt);
    // Published before MoveBody, so it is the wanted velocity, without the press to the ground or
    // the stop at a wall. A frame of no length leaves the last value.
    if (dt > 0) App::LStates()->Player_Velocity = step / dt;
    MoveBody(step, dt);

    if (m_onFinish && !dying()) {
        UpdateFinishPose(dt);
    } else if (m_onMissingEnemy) {
        FlyToMissingEnemy();
        // The body has moved by now, but its rotation, the turn's state and the published position
        // are not updated here while the camera flies.
        return;
    } else {
        UpdateRunPose(dt, vigour.camera);
        UpdateTurn();
    }
    App::LStates()->Player_Position = transform().position();
}

PlayerMotor::Vigour PlayerMotor::UpdateDeath(float dt) {
    if (dying()) m_dieTime += dt;
    // A wall stops him at once and only the camera's sway fades. In a pit the pace fades over
    // 0.625 s, so 0.25 s after the fall starts 1 - 0.25 / 0.625 = 0.6 of it is left.
    switch (m_dieType) {
        case DieType::Forward: return {Fade(m_dieTime, _ForwardDieMoveTime), Fade(m_dieTime, _ForwardDieMoveTime)};
        case DieType::Wall: return {0, Fade(m_dieTime, _WallDieCameraTime)};
        case DieType::Pit: return {Fade(m_dieTime, PIT_STOP_TIME), Fade(m_dieTime, _PitDieCameraTime)};
        case DieType::None: break;
    }
    return {};
}

void PlayerMotor::RunPastEndOfTrack() {
    const auto start = std::make_shared<ks::LevelTrackPoint>("@noway", "");
    const auto end = std::make_shared<ks::LevelTrackPoint>("@noway_end", "");
    start->SetLevelTrackPointPosition(follower().CurrentPosition());
    start->SetForwardLevelTrackPoint(end);
    end->SetLevelTrackPointPosition(start->position() + follower().CurrentDirection() * NO_WAY_LENGTH);

    m_noWayFollower.emplace();
    m_noWayFollower->Reset(start, /*line=*/0, /*lineCount=*/1, /*lineDistance=*/1, /*turnDistance=*/1);
    m_noWay = true;
}

Vec3 PlayerMotor::StepAlongTrack(float dt, float pace) {
    const float speed = pace * Speed;
    m_distanceMoved += speed * dt;
    const Vec3 target =
        m_onFinish ? m_trackFinisher.Move(dt, speed) : follower().Move(dt, speed, pace * SwitchLineSpeed);
    // Measured from the real body, so ground lost to an obstacle is added to the next step. Height
    // is left out, as flight and the ground press supply it.
    return engine::Flat(target - transform().position());
}

void PlayerMotor::UpdateFooting() {
    const bool grounded = m_characterController->isGrounded();
    // The exchange stands first so that a request is cleared even when he is dying.
    const bool jumpWanted = std::exchange(m_doJump, false) && !dying();
    // Must return before m_onGround is set below: the controller still reports the ground in this
    // frame, and the assignment would end the flight just begun.
    if (grounded && jumpWanted) return TakeOff();

    if (grounded && !m_onGround) m_playerAnimation->EndJump();
    // Running off an edge is a flight without a starting velocity. It uses the gravity of the last
    // flight, or the standard one before any jump.
    if (!grounded && m_onGround) BeginFlight(0, m_jumpGravity);
    m_onGround = grounded;
}

void PlayerMotor::TakeOff() {
    const auto [velocity, gravity] = m_jumpOverride.value_or(JumpOverride{JumpVelocity, Gravity});
    m_jumpOverride.reset();
    BeginFlight(velocity, gravity);

    const float riseTime = CalculateHalfJumpDuration(velocity, gravity);
    // The ratio of the standard rise time to this one: 0.4 s against an override's 0.8 s gives
    // 0.5.
    m_playerAnimation->Jump(riseTime > 0 ? CalculateHalfJumpDuration(JumpVelocity, Gravity) / riseTime : 1);
}

void PlayerMotor::BeginFlight(float velocity, float gravity) {
    m_onGround = false;
    m_jumpTime = 0;
    m_jumpStartVelocity = velocity;
    m_jumpGravity = gravity;
}

// Sampling the parabola, not summing a velocity, gives the same jump at every frame rate.
float PlayerMotor::StepInFlight(float dt) {
    // With velocity 10, gravity 20 and steps of 0.1 s, the heights are 0, 0.9 and 1.6, so the
    // steps are 0.9 and 0.7.
    const float before = CalculateJumpHeight(m_jumpTime, m_jumpStartVelocity, m_jumpGravity);
    m_jumpTime += dt;
    return CalculateJumpHeight(m_jumpTime, m_jumpStartVelocity, m_jumpGravity) - before;
}

void PlayerMotor::MoveBody(Vec3 step, float dt) {
    if (m_dieType == DieType::Forward || m_dieType == DieType::Wall) return MoveFallingBody(step, dt);
    if (m_onGround) step.y = -GROUND_PRESS;
    // Ends the fall once he is 10 m below the eased ground level.
    if (m_dieType == DieType::Pit && transform().position().y < m_playerHeight.Value() - PIT_DEPTH) step.y = 0;
    m_characterController->Move(step);
}

// The capsule goes with the hips, which keeps the falling body out of walls.
void PlayerMotor::MoveFallingBody(Vec3 step, float dt) {
    if (_PelvicBone) {
        const Vec3 hips = transform().InverseTransformPoint(_PelvicBone->position());
        m_characterController->setCenter({hips.x, m_characterController->center().y, hips.z});
    }
    // SimpleMove is given a velocity, where Move gets a step; a frame of no length divides by
    // 0.001 instead of zero.
    m_characterController->SimpleMove(step / (dt > 0 ? dt : MIN_STEP_TIME));
}

// He is off the arc both before and after it. m_turnBegun tells the two apart, so that a turn
// chosen early is not closed before the arc is reached.
void PlayerMotor::UpdateTurn() {
    if (follower().OnTurnSegment()) {
        m_turnBegun = true;
    } else if (TurnBegun()) {
        m_onTurn = m_turnBegun = false;
        if (m_sectorManager) m_sectorManager->TurnDone();
    }
}
