#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace ks {
class Enemy;
}

/// The laser sight on one gun: a beam, and a dot that wanders over the chest of the zombie aimed at.
class LaserSight : public engine::Component {
public:
    engine::Ref<engine::Transform> _LaserPoint;
    float _TargetAmplitude = 0;                   ///< The dot's sway, in metres.
    float _TargetFreq = 0;                        ///< In hertz.
    engine::Ref<engine::GameObject> _TargetGlow;  ///< The dot's template.
    engine::Ref<engine::GameObject> _ShowroomLaser;
    engine::Ref<engine::GameObject> _GameLaser;
    AUTHORED_FIELDS(_LaserPoint, _TargetAmplitude, _TargetFreq, _TargetGlow, _ShowroomLaser, _GameLaser)

    void SetHand(bool left) { m_left = left; }
    void EnableShowroomMode(bool enable);
    /// Null hides the dot.
    void UpdateSight(const ks::Enemy* zombie);

    void OnCreate() override;
    void OnDestroy() override;

private:
    /// From the chest to the dot, as the gun sees it.
    engine::Vec3 Sway() const;

    engine::Ref<engine::GameObject> m_targetGlow;
    bool m_left = false;
};
