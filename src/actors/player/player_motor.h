#pragma once

#include <optional>

#include "core/tweens.h"
#include "engine/scene/component.h"
#include "level/track/track_finisher.h"
#include "level/track/track_follower.h"

class PlayerAnimation;

namespace engine {
class Camera;
class CharacterController;
}  // namespace engine

namespace ks {
class SectorManager;
}

enum class WallTouch { None, Left, Right };

/// Moves the runner and his camera. The track says where he should be, the character controller takes him as near to
/// that as the world allows. Commands are ignored before `Init`, on the finish and past the end of the track.
/// Units are metres, seconds and degrees.
class PlayerMotor : public engine::Component {
public:
    enum class DieType { None, Forward, Wall, Pit };

    float Speed = 0;
    float SwitchLineSpeed = 0;
    float Gravity = 0;
    float JumpVelocity = 0;
    float _PlayerChangeHeightSpeed = 0;  ///< How fast the camera follows a new ground level.
    float _CameraHeightMultiplier = 0;   ///< The share of a jump's height that the camera rises.
    float _CameraJumpPitch = 0;          ///< Upwards, at the top of a jump.
    float _CameraLineSwitchRoll = 0;
    float _CharacterLineSwitchRoll = 0;
    float _CameraTurnRoll = 0;
    float _CharacterTurnRoll = 0;
    float _CameraRunRoll = 0;
    float _CameraRunRollFreq = 0;  ///< Sways a second.
    float _ForwardDieMoveTime = 0;
    engine::Ref<engine::Transform> _WallDieCameraPoint;  ///< Where the camera goes after any death.
    float _WallDieCameraTime = 0;
    float _PitDieCameraTime = 0;
    engine::Vec3 _CameraExplosionShackingFreq;  ///< Radians a second, along each axis.
    engine::Vec3 _CameraExplosionShackingAmp;
    float _CameraExplosionShackingDuration = 0.3F;
    engine::Ref<engine::Transform> _PelvicBone;  ///< The capsule follows it while he falls dead.
    AUTHORED_FIELDS(Speed, SwitchLineSpeed, Gravity, JumpVelocity, _PlayerChangeHeightSpeed, _CameraHeightMultiplier,
                    _CameraJumpPitch, _CameraLineSwitchRoll, _CharacterLineSwitchRoll, _CameraTurnRoll,
                    _CharacterTurnRoll, _CameraRunRoll, _CameraRunRollFreq, _ForwardDieMoveTime, _WallDieCameraPoint,
                    _WallDieCameraTime, _PitDieCameraTime, _CameraExplosionShackingFreq, _CameraExplosionShackingAmp,
                    _CameraExplosionShackingDuration, _PelvicBone)

    static float CalculateHalfJumpDuration(float jumpVelocity, float gravity) {
        return jumpVelocity / (gravity > 0 ? gravity : 1);
    }
    static float CalculateJumpHeight(float t, float startVelocity, float gravity) {
        return t * startVelocity - gravity * t * t / 2;
    }

    /// Puts him on the track, once only. `sectorManager`, which is told of turns, may be null.
    void Init(const ks::LevelTrackPoint::Ptr& startPoint, int startLine, int lineCount, float lineDistance,
              float turnDistance, ks::SectorManager* sectorManager);
    /// The camera keeps the place beside him that it has now.
    void SetCamera(engine::Camera* camera, bool animateOnDeath);
    /// Does nothing before `Init` and `SetCamera`.
    void ManualUpdate(float dt);

    /// Lost if he is in the air at the next update.
    void Jump() { m_doJump = m_doJump || takesCommands(); }
    void MoveToLeftLine() { SwitchLine(true); }
    void MoveToRightLine() { SwitchLine(false); }
    bool TurnLeft() { return Turn(true); }
    bool TurnRight() { return Turn(false); }

    /// For the next take-off only.
    void OverrideJump(float jumpVelocity, float gravity) { m_jumpOverride = {jumpVelocity, gravity}; }
    /// Takes back a running lane switch.
    void OnTouchWall(WallTouch touch);
    void SetGroundLevel(float level);
    void SetMovedDistance(float distance) { m_distanceMoved = distance; }
    /// Brings back the real track's follower after he ran past its end.
    void RestoreTrackFollower();

    /// Walks him along the points from `startPoint` on, while the camera flies to `cameraPoint`.
    void Finish(engine::Vec3 cameraPoint, ks::TrackPoint* startPoint);
    /// Flies the camera, in real time and for good, to look at a zombie that got past.
    void MissingEnemy(engine::Vec3 point);
    /// Shakes the camera for its own authored time.
    void SetOnExplosion(float duration);

    // The first death decides the move.
    void OnDie_Forward() { Die(DieType::Forward); }
    void OnDie_Wall() { Die(DieType::Wall); }
    void OnDie_Pit() { Die(DieType::Pit); }
    /// A death move runs to its end: there is nothing to stop.
    void StopDeathMove() {}

    /// The one that leads him now: past the end of the track, a stand-in that goes straight on.
    const ks::TrackFollower& TrackFollower() const { return m_noWayFollower ? *m_noWayFollower : m_trackFollower; }
    engine::Vec3 middleTrackPoint() const { return TrackFollower().currentMiddlePoint(); }
    /// He has run past the end of the track, and goes straight on until something stops him.
    bool noWay() const { return m_noWay; }
    float distanceMoved() const { return m_distanceMoved; }
    float groundLevel() const { return m_groundLevel; }
    float deathTime() const { return m_dieTime; }
    /// From choosing a turn to leaving its arc.
    bool OnTurn() const { return m_onTurn; }
    /// He has reached the arc.
    bool TurnBegun() const { return m_onTurn && m_turnBegun; }
    bool Finished() const { return m_onFinish && m_trackFinisher.FinishPointReached(); }
    bool FinishCameraDone() const { return m_onFinish && m_finishCameraPosition.OnEnd(); }
    bool missingEnemyCameraDone() const { return m_onMissingEnemy && m_missingEnemyCameraPosition.OnEnd(); }

    void OnCreate() override;

private:
    struct JumpOverride {
        float jumpVelocity = 0;
        float gravity = 0;
    };

    /// What is left, from 1 to 0, of his speed and of the camera's sway as he dies.
    struct Vigour {
        float speed = 1;
        float camera = 1;
    };

    /// Degrees. The camera's comes on top of the body's.
    struct Roll {
        float body = 0;
        float camera = 0;
    };

    // player_motor.cpp
    bool takesCommands() const { return m_started && !m_onFinish && !m_noWay; }
    bool dying() const { return m_dieType != DieType::None; }
    void SwitchLine(bool left);
    bool Turn(bool left);
    void Die(DieType type);
    Vigour UpdateDeath(float dt);
    void RunPastEndOfTrack();
    engine::Vec3 StepAlongTrack(float dt, float pace);
    void UpdateFooting();
    void TakeOff();
    void BeginFlight(float velocity, float gravity);
    float StepInFlight(float dt);
    void MoveBody(engine::Vec3 step, float dt);
    void MoveFallingBody(engine::Vec3 step, float dt);
    void UpdateTurn();

    // player_motor_camera.cpp
    void DetachCamera();
    void BeginFinishPose(engine::Vec3 cameraPoint);
    void UpdateFinishPose(float dt);
    void FlyToMissingEnemy();
    void UpdateRunPose(float dt, float sway);
    Roll UpdateRoll();
    engine::Vec3 UpdateLineSwitchShift();
    void AimCamera(float sway, float roll);
    void FollowWithCamera(engine::Vec3 shift);
    void FlyToDeathPoint();
    engine::Vec3 UpdateShake(float dt);
    float heightAboveGround() const;
    engine::Vec3 runDirection() const { return engine::Normalize(engine::Flat(TrackFollower().CurrentDirection())); }

    engine::Ref<engine::CharacterController> m_characterController;
    engine::Ref<PlayerAnimation> m_playerAnimation;
    engine::Ref<ks::SectorManager> m_sectorManager;
    bool m_started = false;

    ks::TrackFollower& follower() { return m_noWayFollower ? *m_noWayFollower : m_trackFollower; }

    // The real track's follower stays where the track ended while the stand-in leads him on, so that whoever holds
    // it keeps the direction of the track.
    ks::TrackFollower m_trackFollower;
    std::optional<ks::TrackFollower> m_noWayFollower;
    float m_distanceMoved = 0;
    bool m_noWay = false;
    bool m_switchToLeftLine = false;
    bool m_leftTurn = false;
    bool m_onTurn = false;
    bool m_turnBegun = false;

    float m_groundLevel = 0;
    bool m_onGround = false;
    bool m_doJump = false;
    float m_jumpHeight = 0;  // of the standard jump
    float m_jumpTime = 0;
    float m_jumpStartVelocity = 0;
    float m_jumpGravity = 0;
    std::optional<JumpOverride> m_jumpOverride;

    DieType m_dieType = DieType::None;
    float m_dieTime = 0;

    engine::Ref<engine::Transform> m_camera;
    bool m_cameraAnimationOnDeath = false;
    engine::Vec3 m_cameraPos;  // before the shake
    engine::Vec3 m_toCamPos;
    engine::Quat m_toCamRot;
    ks::LerpFloat m_playerHeight;  // the ground level, eased
    float m_cameraRollTime = 0;
    engine::Vec3 m_lastLineSwitchCamShift;
    bool m_doCamSwitchShift = false;
    bool m_onExplosion = false;
    float m_explosionTime = 0;
    float m_explosionPhase = 0;

    bool m_onFinish = false;
    ks::TrackFinisher m_trackFinisher;
    ks::SlerpQuaternion m_finishCharRotation;
    ks::LerpVector3 m_finishCameraPosition;
    ks::SlerpQuaternion m_finishCameraRotation;  // away from looking at the end of the walk
    bool m_onMissingEnemy = false;
    ks::LerpVector3 m_missingEnemyCameraPosition;
};
