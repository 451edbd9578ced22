/*
 * Shows where a gun aims: it switches between two beams and moves a glowing dot over the target's
 * chest. The dot is the sight's own copy of a template, created hidden and destroyed with the
 * sight. Each `UpdateSight` picks a swaying point near the chest and casts a ray from the lens
 * through it to find the surface.
 */
#include "actors/combat/laser_sight.h"

#include <cmath>

#include "actors/zombie/enemy.h"
#include "core/ksi_app.h"
#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"

namespace {

using engine::Vec3;

constexpr float HAND_SHIFT = 0.07F;
constexpr float BELOW_NECK = 0.1F;
constexpr float REACH = 100;
// These keep the two axes, and the two guns, out of step.
constexpr float DETUNE = 1.1F;
constexpr float LEFT_PHASE = 3;

}  // namespace

void LaserSight::OnCreate() {
    EnableShowroomMode(false);
    if (!_TargetGlow) return;
    m_targetGlow = &engine::Instantiate(*_TargetGlow);
    m_targetGlow->SetActive(false);
}

void LaserSight::OnDestroy() { engine::Destroy(m_targetGlow.get()); }

void LaserSight::EnableShowroomMode(bool enable) {
    if (_ShowroomLaser) _ShowroomLaser->SetActive(enable);
    if (_GameLaser) _GameLaser->SetActive(!enable);
}

void LaserSight::UpdateSight(const ks::Enemy* zombie) {
    if (!m_targetGlow || !_LaserPoint) return;
    m_targetGlow->SetActive(zombie != nullptr);
    if (!zombie) return;

    const Vec3 lens = _LaserPoint->position();
    const Vec3 chest = zombie->chestPosition();
    // Only the level direction turns the offset, so its height stays vertical however steeply the
    // gun points.
    const Vec3 spot = chest + engine::LookRotation(engine::Flat(chest - lens)) * Sway();
    const auto hit = engine::Physics::Raycast({lens, spot - lens}, REACH, ks::Layers::enemies());
    m_targetGlow->transform().setPosition(hit ? hit->point : spot);
}

Vec3 LaserSight::Sway() const {
    float phase = ksi::App::gameTime() * _TargetFreq * 2 * engine::PI;
    if (m_left) phase = (phase + LEFT_PHASE) * DETUNE;
    const Vec3 rest(m_left ? -HAND_SHIFT : HAND_SHIFT, -BELOW_NECK, 0);
    // The height swings 1.1 times as fast as the side, so the path closes only after ten swings
    // sideways.
    return rest + Vec3(std::sin(phase), std::sin(DETUNE * phase), 0) * _TargetAmplitude;
}
