/*
 * Poses the camera, and the body's rotation with it, in one of three ways: following the run,
 * flying to the finish, or flying to a missed enemy. SetCamera records the camera's offset from
 * the runner, from which the run pose is rebuilt each frame. In that pose the body is rotated
 * first, the camera is aimed from it, its position is followed or drawn to the death point, and
 * the shake is added last.
 */
#include "actors/player/player_motor.h"
#include "core/app.h"
#include "core/rand.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "level/level_states.h"

using engine::Quat;
using engine::Vec3;

namespace {

constexpr float FINISH_CHAR_ROTATION_SPEED = 90;
constexpr float FINISH_FLIGHT_TIME = 3;
constexpr float MISSING_ENEMY_FLIGHT_TIME = 2;

/// From 0 up to 1 at half the phase, and back.
float Peak(float phase) { return 1 - std::abs(2 * phase - 1); }

Quat Rolled(float degrees) { return engine::AngleAxis(degrees, engine::FORWARD); }

}  // namespace

void PlayerMotor::SetCamera(engine::Camera* camera, bool animateOnDeath) {
    if (!m_started || !camera) return;
    m_camera = &camera->transform();
    m_cameraAnimationOnDeath = animateOnDeath;
    m_cameraPos = m_camera->position();
    m_groundLevel = transform().position().y;
    m_playerHeight.SetValue(m_groundLevel);
    m_toCamPos = m_cameraPos - transform().position();
    m_toCamRot = engine::Inverse(transform().rotation()) * m_camera->rotation();
}

void PlayerMotor::DetachCamera() {
    if (m_camera) m_camera->SetParent(nullptr);
}

void PlayerMotor::BeginFinishPose(Vec3 cameraPoint) {
    // The identity target is a placeholder: UpdateFinishPose sets the walking direction before the
    // first update.
    m_finishCharRotation.ResetSpeed(transform().rotation(), Quat(), FINISH_CHAR_ROTATION_SPEED);
    if (!m_camera) return;
    const Quat towardsEnd = engine::LookRotation(m_trackFinisher.FinishPointPosition() - m_camera->position());
    m_finishCameraPosition.Reset(m_camera->position(), cameraPoint, FINISH_FLIGHT_TIME);
    // Holds how far the view is turned away from the finish point, and eases that to nothing. The
    // look direction is recomputed from the moving eye each frame, so the camera ends up facing
    // the point wherever the flight has taken it.
    m_finishCameraRotation.Reset(engine::Inverse(towardsEnd) * m_camera->rotation(), Quat(), FINISH_FLIGHT_TIME);
    DetachCamera();
}

void PlayerMotor::UpdateFinishPose(float dt) {
    m_finishCameraPosition.Update(dt);
    m_finishCameraRotation.Update(dt);
    const Vec3 eye = m_finishCameraPosition.Value();
    const Quat towardsEnd = engine::LookRotation(m_trackFinisher.FinishPointPosition() - eye);
    m_camera->SetPose(eye, towardsEnd * m_finishCameraRotation.Value());

    const Vec3 direction = engine::Normalize(engine::Flat(m_trackFinisher.CurrentDirection()));
    m_finishCharRotation.SetTo(engine::LookRotation(direction), FINISH_CHAR_ROTATION_SPEED);
    m_finishCharRotation.Update(dt);
    transform().setRotation(m_finishCharRotation.Value());
    App::LStates()->Player_Direction = direction;
}

void PlayerMotor::MissingEnemy(Vec3 point) {
    if (!m_started || m_onMissingEnemy) return;
    if (m_camera) m_missingEnemyCameraPosition.Reset(m_camera->position(), point, MISSING_ENEMY_FLIGHT_TIME);
    DetachCamera();
    m_onMissingEnemy = true;
}

void PlayerMotor::FlyToMissingEnemy() {
    m_missingEnemyCameraPosition.Update(App::playerDeltaTime());
    m_camera->setPosition(m_missingEnemyCameraPosition.Value());
}

void PlayerMotor::SetOnExplosion(float /*duration*/) {
    m_onExplosion = true;
    m_explosionTime = 0;
    // A random start makes one blast shake differently from the next. UpdateShake adds it to the
    // elapsed time before applying the frequency.
    m_explosionPhase = 2 * engine::PI * ks::Rand::Value();
}

void PlayerMotor::UpdateRunPose(float dt, float sway) {
    const Roll roll = UpdateRoll();
    const Vec3 shift = UpdateLineSwitchShift();
    // Must come before the camera is aimed and placed, as both build on this rotation.
    transform().setRotation(engine::LookRotation(runDirection()) * Rolled(sway * roll.body));
    m_playerHeight.Update(dt);

    AimCamera(sway, roll.camera);
    if (dying()) {
        FlyToDeathPoint();
    } else {
        FollowWithCamera(shift);
    }
    // The shake is added on the way out and never stored in m_cameraPos, so it cannot pile up,
    // even while the death flight continues from that value.
    m_camera->setPosition(m_cameraPos + UpdateShake(dt));
    App::LStates()->Player_Direction = runDirection();
}

PlayerMotor::Roll PlayerMotor::UpdateRoll() {
    m_cameraRollTime = engine::Repeat(m_cameraRollTime + App::gameDeltaTime() * _CameraRunRollFreq, 1);
    const float stride = std::sin(2 * engine::PI * m_cameraRollTime);
    // Swells and fades with the turn: a quarter through, Peak gives 0.5 and the sine about 0.71.
    const float turn = std::sin(Peak(follower().TurnPhase()) * engine::PI / 2) * (m_leftTurn ? 1.0F : -1.0F);
    const float swerve = Peak(follower().LineSwitchPhase()) * (m_switchToLeftLine ? -1.0F : 1.0F);

    const float body = turn * _CharacterTurnRoll - swerve * _CharacterLineSwitchRoll;
    const float camera = stride * _CameraRunRoll + turn * _CameraTurnRoll + swerve * _CameraLineSwitchRoll;
    // The camera's rotation starts from the body's, roll included, so the body's share is taken
    // off: a body roll of 5 and a wanted camera roll of 2 return -3.
    return {body, camera - body};
}

// The camera eases into a new lane a little after the runner. What it lags as a turn begins, it makes up on the arc.
Vec3 PlayerMotor::UpdateLineSwitchShift() {
    const bool switching = follower().OnLineSwitch();
    const bool turning = follower().OnTurnSegment();
    if (!switching && !turning) {
        m_doCamSwitchShift = false;
        m_lastLineSwitchCamShift = {};
    } else if (!turning && m_doCamSwitchShift) {
        // Halfway through a switch this is 1 - cos(45°), about 0.29, so the camera has made 29% of
        // the switch.
        const float eased = 1 - std::cos(follower().LineSwitchPhase() * engine::PI / 2);
        m_lastLineSwitchCamShift = follower().GetPosWithLineSwitchPhase(eased) - transform().position();
    }
    return m_lastLineSwitchCamShift * (1 - follower().TurnPhase());
}

void PlayerMotor::AimCamera(float sway, float roll) {
    const float pitch = engine::InverseLerp(0, m_jumpHeight, heightAboveGround()) * _CameraJumpPitch;
    m_camera->setRotation(transform().rotation() * m_toCamRot * engine::AngleAxis(sway * pitch, -engine::RIGHT) *
                          Rolled(sway * roll));
}

void PlayerMotor::FollowWithCamera(Vec3 shift) {
    m_cameraPos = transform().position() + shift + transform().rotation() * m_toCamPos;
    // Replaces the height set above, so that the camera rises by a share of the jump. With the
    // ground at 0, an offset of 3, a jump of 2 and a multiplier of 0.5, it stands at 4.
    m_cameraPos.y = m_playerHeight.Value() + m_toCamPos.y + heightAboveGround() * _CameraHeightMultiplier;
}

void PlayerMotor::FlyToDeathPoint() {
    // Without the flight m_cameraPos keeps its last value from before the death, so the camera
    // stays put while the body falls.
    if (!m_cameraAnimationOnDeath || !_WallDieCameraPoint) return;
    const float share = engine::Clamp01(m_dieTime / _WallDieCameraTime);
    m_camera->setRotation(engine::Slerp(m_camera->rotation(), _WallDieCameraPoint->rotation(), share));
    // Starts from where the last frame left the camera, so the shares compound: 0.25 and then 0.5
    // cover 0.625 of the way. The rotation above starts afresh from AimCamera each frame.
    m_cameraPos = engine::Lerp(m_cameraPos, _WallDieCameraPoint->position(), share);
}

Vec3 PlayerMotor::UpdateShake(float dt) {
    if (!m_onExplosion) return {};
    m_explosionTime += dt;
    // Checked before the division below, which is reached only while the duration exceeds the
    // elapsed time, so an authored zero ends the shake here.
    m_onExplosion = m_explosionTime < _CameraExplosionShackingDuration;
    if (!m_onExplosion) return {};

    const Vec3 angles = _CameraExplosionShackingFreq * (m_explosionTime + m_explosionPhase);
    const Vec3 swing = Vec3(std::sin(angles.x), std::sin(angles.y), std::sin(angles.z)) * _CameraExplosionShackingAmp;
    return engine::LookRotation(runDirection()) * swing * (1 - m_explosionTime / _CameraExplosionShackingDuration);
}

// Measured from the eased level, not the real one: just after a step up of 2 m it can read up to 2
// while he stands, and sinks to 0 as the easing catches up.
float PlayerMotor::heightAboveGround() const { return transform().position().y - m_playerHeight.Value(); }
