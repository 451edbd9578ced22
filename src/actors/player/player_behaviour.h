#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

class PlayerHealth;
class PlayerMotor;

namespace engine {
class CharacterController;
}

namespace ks {
class TrackFollower;
class TrackPoint;
}  // namespace ks

/// Turns what the runner touches into consequences: a solid met head-on kills, one met from the side takes back a lane
/// switch, and tagged triggers burn, swallow or finish him.
class PlayerBehaviour : public engine::Component {
public:
    float WallTouchToleranceTime = 0;  ///< Seconds after a side touch in which further ones don't count.
    AUTHORED_FIELDS(WallTouchToleranceTime)

    /// Takes the motor's follower for the running direction, which a head-on contact is measured against.
    void Init();
    void ManualUpdate(float dt);

    /// The finish walk begins once he has both these and the finish trigger behind him.
    void SetFinishParams(engine::Vec3 cameraFinishPoint, ks::TrackPoint* startPoint);
    bool Finished() const;
    /// An immortal runner is stopped by nothing, and climbs over what would have killed him.
    void SetImmortal(bool immortal);

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnControllerHit(const engine::ControllerHit& hit) override;

private:
    struct FinishParams {
        engine::Vec3 cameraPosition;
        engine::Ref<ks::TrackPoint> startPoint;
    };

    void EnterPit();
    void UpdateSparedPit();
    void EnterFire();
    void UpdateFire(float dt);
    bool IsInStepZone(engine::Vec3 point) const;
    void HitHeadOn(const engine::Collider& obstacle);
    void TouchFromSide(engine::Vec3 normal, engine::Vec3 direction);

    engine::Ref<engine::CharacterController> m_characterController;
    engine::Ref<PlayerHealth> m_playerHealth;
    engine::Ref<PlayerMotor> m_playerMotor;
    const ks::TrackFollower* m_pathFollower = nullptr;  // the motor's own, which outlives this component's use of it
    float m_stepOffset = 0;                             // as authored
    bool m_immortal = false;
    bool m_sparedByPit = false;
    bool m_doFinish = false;
    std::optional<FinishParams> m_finishParams;
    bool m_onWallTouch = false;
    float m_timeSinceLastWallTouch = 0;
    bool m_onFire = false;
    float m_onFireTime = 0;
};
