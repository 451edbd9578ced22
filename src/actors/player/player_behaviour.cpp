/*
 * Judges the runner's contacts and carries out what follows from them. Triggers either act at once
 * or leave a flag, which `ManualUpdate` works off frame by frame until he is dead or on the
 * finish. Solid contacts are sorted by height, then by their angle to the running direction, into
 * steps, head-on hits and side touches. `OnCreate` gathers the components, and `Init` must follow
 * it to supply the direction; until then solid contacts have no effect.
 */
#include "actors/player/player_behaviour.h"

#include "account/catalogue/global_params.h"
#include "actors/player/player_health.h"
#include "actors/player/player_jump_override.h"
#include "actors/player/player_motor.h"
#include "core/app.h"
#include "core/layers.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "level/level_states.h"
#include "level/track/track_follower.h"
#include "level/track/track_point.h"

using engine::Vec3;

namespace {

// In degrees, between the running direction and the way into the surface.
constexpr float HEAD_ON_ANGLE = 80;
constexpr float IMMORTAL_STEP_OFFSET = 3;

}  // namespace

void PlayerBehaviour::OnCreate() {
    m_characterController = GetComponent<engine::CharacterController>();
    m_playerHealth = GetComponent<PlayerHealth>();
    m_playerMotor = GetComponent<PlayerMotor>();
    // Kept before `SetImmortal` replaces it, so that the end of immortality can put it back.
    m_stepOffset = m_characterController->stepOffset();
}

void PlayerBehaviour::Init() { m_pathFollower = &m_playerMotor->TrackFollower(); }

void PlayerBehaviour::SetFinishParams(Vec3 cameraFinishPoint, ks::TrackPoint* startPoint) {
    m_finishParams = {cameraFinishPoint, startPoint};
}

bool PlayerBehaviour::Finished() const { return m_playerMotor->Finished(); }

void PlayerBehaviour::SetImmortal(bool immortal) {
    m_immortal = immortal;
    m_characterController->setStepOffset(immortal ? IMMORTAL_STEP_OFFSET : m_stepOffset);
}

void PlayerBehaviour::ManualUpdate(float dt) {
    ks::LevelStates& run = *App::LStates();
    if (run.Player_OnFinish || run.Player_Dead) return;
    // The trigger's flag stays set, so the parameters may arrive before or after it.
    if (m_doFinish && m_finishParams) {
        m_playerMotor->Finish(m_finishParams->cameraPosition, m_finishParams->startPoint);
        // Keeps the finish from being started again next frame, and from here on contacts and
        // damage are ignored.
        run.Player_OnFinish = true;
        return;
    }
    UpdateFire(dt);
    UpdateSparedPit();
}

void PlayerBehaviour::OnTriggerEnter(engine::Collider& other) {
    using enum ks::Layers::PlayerTriggerType;
    switch (ks::Layers::GetPlayerTriggerType(&other.gameObject())) {
        case Finish: m_doFinish = true; break;
        case Pit: EnterPit(); break;
        case Fire: EnterFire(); break;
        // The underside of the trigger's bounds marks the ground.
        case GroundLevel: m_playerMotor->SetGroundLevel(other.bounds().min.y); break;
        case Jump:
            if (const auto* jump = other.GetComponent<Player_JumpOverride>()) {
                m_playerMotor->OverrideJump(jump->_JumpVelocity, jump->_Gravity);
            }
            break;
        case Tutorial:
        case Invalid: break;
    }
}

void PlayerBehaviour::OnTriggerExit(engine::Collider& other) {
    const engine::GameObject* trigger = &other.gameObject();
    // Leaving restores the motor's own values, whether or not entering had changed them.
    if (ks::Layers::IsJump(trigger)) m_playerMotor->OverrideJump(m_playerMotor->JumpVelocity, m_playerMotor->Gravity);
    if (ks::Layers::IsFire(trigger)) m_onFire = false;
}

// An immortal runner's health refuses the death, and says so, once for each pit he enters. The fall is taken up
// once immortality ends below, without asking again while it lasts.
void PlayerBehaviour::EnterPit() {
    // For a mortal runner this clears the flag, since his death follows right away.
    m_sparedByPit = m_immortal;
    m_playerHealth->Die(PlayerHealth::DEATH_PIT);
}

// A trigger reports only its entry, so the fall of a runner who was immortal at that moment would never end.
void PlayerBehaviour::UpdateSparedPit() {
    if (!m_sparedByPit || m_immortal) return;
    // Only a drop of more than the authored step counts as falling: with the ground at 0 and a
    // step of 0.3, he dies below -0.3. Higher up he is let off once he stands on something, and in
    // the air the question stays open.
    if (transform().position().y < m_playerMotor->groundLevel() - m_stepOffset) {
        m_playerHealth->Die(PlayerHealth::DEATH_PIT);
    } else if (m_characterController->isGrounded()) {
        m_sparedByPit = false;
    }
}

void PlayerBehaviour::EnterFire() {
    // A second fire entered while burning neither hurts at once nor restarts the clock.
    if (m_onFire) return;
    m_onFire = true;
    m_onFireTime = 0;
    m_playerHealth->Hurt_Fire(App::globalParams()._Fire._Damage);
}

void PlayerBehaviour::UpdateFire(float dt) {
    if (!m_onFire) return;
    const ks::GlobalParams::Fire& fire = App::globalParams()._Fire;
    m_onFireTime += dt;
    if (m_onFireTime < fire._ImmuneTime) return;
    // The remainder is carried over, so the frame rate doesn't stretch the interval: with 0.5 s of
    // immunity, 0.52 leaves 0.02 for the next round.
    m_onFireTime -= fire._ImmuneTime;
    m_playerHealth->Hurt_Fire(fire._Damage);
}

void PlayerBehaviour::OnControllerHit(const engine::ControllerHit& hit) {
    if (App::LStates()->Player_OnFinish || m_immortal) return;
    // The tolerance only silences further side touches; a head-on hit during it still kills.
    if (m_onWallTouch) {
        m_timeSinceLastWallTouch += App::gameDeltaTime();
        m_onWallTouch = m_timeSinceLastWallTouch < WallTouchToleranceTime;
    }
    if (IsInStepZone(hit.point) || !m_pathFollower) return;

    const Vec3 direction = m_pathFollower->CurrentDirection();
    // The normal points out of the surface, hence the minus. A wall straight across gives 0
    // degrees and one along the track gives 90, so only surfaces nearly parallel to the run count
    // as sides.
    if (engine::Angle(-hit.normal, direction) < HEAD_ON_ANGLE) {
        HitHeadOn(hit.collider);
    } else if (!m_onWallTouch) {
        TouchFromSide(hit.normal, direction);
    }
}

bool PlayerBehaviour::IsInStepZone(Vec3 point) const {
    const engine::CharacterController& capsule = *m_characterController;
    // With the position at 0, a centre of 1 and a height of 2, the feet are at 0; a step offset of
    // 0.3 then lets contacts up to 0.3 pass as floor or steps.
    const float feet = transform().position().y + capsule.center().y - capsule.height() / 2;
    return point.y <= feet + capsule.stepOffset();
}

void PlayerBehaviour::HitHeadOn(const engine::Collider& obstacle) {
    // Contacts go on after death, and a later one mustn't replace its cause.
    if (App::LStates()->Player_Dead) return;
    if (obstacle.gameObject().layer() == ks::Layers::enemyFat()) {
        m_playerHealth->Die(PlayerHealth::DEATH_FAT_ZOMBIE);
    } else {
        m_playerHealth->Die(m_playerMotor->noWay() ? PlayerHealth::DEATH_NO_WAY : PlayerHealth::DEATH_WALL);
    }
}

void PlayerBehaviour::TouchFromSide(Vec3 normal, Vec3 direction) {
    // The cross product points to the runner's right: running along +z it is +x. A wall on that
    // side has a normal of -x, which makes the dot product -1.
    const bool wallOnRight = engine::Dot(engine::Cross(engine::UP, direction), normal) < 0;
    m_playerMotor->OnTouchWall(wallOnRight ? WallTouch::Right : WallTouch::Left);
    m_onWallTouch = true;
    m_timeSinceLastWallTouch = 0;
}
