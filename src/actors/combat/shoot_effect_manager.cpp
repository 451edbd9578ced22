/*
 * Plays pooled line effects and the ricochet sparks that can end them. `Init` fills the pools, and
 * each `CreateEffect` moves a line from `m_effectPool` to `m_effects`, posed and switched on.
 * `ManualUpdate` ages the active lines through `Advance` and puts the finished ones back, then
 * does the same for sparks that have stopped playing. `Init` has to come first, since
 * `m_gameObject` is what the other steps test before they touch the template in `m_line`.
 */
#include "actors/combat/shoot_effect_manager.h"

#include "actors/equipment/shoot_line.h"
#include "core/ksi_app.h"
#include "core/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

namespace ks {
namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Transform;
using engine::Vec3;

/// Lines are a metre long, along +z.
void Stretch(Transform& line, float length) { line.setLocalScale({1, 1, length}); }

// Puts the line at the emitter, turned towards the target, and scales it by the distance between
// them: ends 3 metres apart give a z scale of 3.
void Span(Transform& line, const ShootEffectManager::EffectParams2& ends) {
    const Vec3 way = ends.target->position() - ends.emiter->position();
    line.SetPose(ends.emiter->position(), engine::LookRotation(way));
    Stretch(line, engine::Length(way));
}

}  // namespace

void ShootEffectManager::Init(ShootLine* line, int count) {
    // A second call changes nothing while the first set-up stands. With no line or no count
    // `m_gameObject` stays null, which turns the later calls into no-ops.
    if (m_gameObject || !line || count <= 0) return;
    m_line = line;
    m_gameObject = &GameObject::Create("@shoot_effects");
    // An active line always comes out of the pool, so `m_effects` never holds more than `count`
    // and doesn't reallocate.
    m_effects.reserve(count);
    for (int i = 0; i < count; ++i) m_effectPool.emplace_back(&CreatePooled(line->gameObject()).transform());

    // Without this pool `PlayRicochet` answers false, and lines simply live out their time.
    if (!line->_RicochetParticles || line->_MaxRicochetDistance <= 0) return;
    for (int i = 0; i < count; ++i)
        m_reflectPool.emplace_back(CreatePooled(line->_RicochetParticles->gameObject()).GetComponent<ParticleSystem>());
}

void ShootEffectManager::CreateEffect(const EffectParams& params) {
    EffectData* line = TakeLine();
    if (!line) return;
    line->effect->SetPose(params.point, engine::LookRotation(params.direction));
    if (m_line->_ToTarget) Stretch(*line->effect, engine::Distance(params.point, params.target));
    line->dir = params.direction;
    line->ricochet = FindRicochet(params.point, params.direction);
}

void ShootEffectManager::CreateEffect(const EffectParams2& params) {
    EffectData* line = TakeLine();
    if (!line) return;
    Span(*line->effect, params);
    line->dir = params.target->position() - params.emiter->position();
    line->ends = params;
}

void ShootEffectManager::ManualUpdate(float dt) {
    if (!m_gameObject) return;
    // Going backwards, an erase shifts only entries that were already visited. The index is
    // signed, so that it can drop below 0 and end the loop.
    for (auto i = std::ssize(m_effects) - 1; i >= 0; --i) {
        if (Advance(m_effects[i], dt)) continue;
        m_effects[i].effect->gameObject().SetActive(false);
        m_effectPool.push_back(m_effects[i].effect);
        m_effects.erase(m_effects.begin() + i);
    }
    for (auto i = std::ssize(m_reflects) - 1; i >= 0; --i) {
        if (m_reflects[i]->isPlaying()) continue;
        m_reflects[i]->gameObject().SetActive(false);
        m_reflectPool.push_back(m_reflects[i]);
        m_reflects.erase(m_reflects.begin() + i);
    }
}

void ShootEffectManager::ManualDestroy() {
    engine::DestroyNow(m_gameObject.get());
    *this = {};
}

GameObject& ShootEffectManager::CreatePooled(const GameObject& prefab) {
    GameObject& copy = engine::Instantiate(prefab);
    copy.SetActive(false);
    copy.transform().SetParent(&m_gameObject->transform());
    return copy;
}

ShootEffectManager::EffectData* ShootEffectManager::TakeLine() {
    if (!m_gameObject) return nullptr;
    if (m_effectPool.empty()) {
        ksi::App::Log("effect pool is empty");
        return nullptr;
    }
    // A fresh entry starts with time 0, no ricochet and no ends, so nothing carries over from the
    // line's previous use.
    EffectData& line = m_effects.emplace_back();
    line.effect = m_effectPool.back();
    m_effectPool.pop_back();
    line.effect->gameObject().SetActive(true);
    return &line;
}

std::optional<ShootEffectManager::Ricochet> ShootEffectManager::FindRicochet(Vec3 point, Vec3 direction) const {
    if (!m_line->_RicochetParticles) return std::nullopt;
    const auto hit = engine::Physics::Raycast({point, direction}, m_line->_MaxRicochetDistance,
                                              Layers::ToMask(Layers::environment()));
    if (!hit) return std::nullopt;
    // The sparks wait until the line would arrive: a hit 20 metres away at speed 100 is due after
    // 0.2 seconds. Without a speed they are due at the next update.
    const float time = m_line->_Speed > 0 ? hit->distance / m_line->_Speed : 0;
    // Mirrors the way about the surface: (0, -0.6, 0.8) on a floor with normal (0, 1, 0) leaves as
    // (0, 0.6, 0.8).
    return Ricochet{time, hit->point, glm::reflect(direction, hit->normal)};
}

bool ShootEffectManager::PlayRicochet(const Ricochet& ricochet) {
    // The line keeps its ricochet, so `Advance` tries again at each update until sparks come free
    // or the line's time is up.
    if (m_reflectPool.empty()) return false;
    ParticleSystem& sparks = *m_reflects.emplace_back(m_reflectPool.back());
    m_reflectPool.pop_back();
    sparks.transform().SetPose(ricochet.point, engine::LookRotation(ricochet.direction));
    sparks.gameObject().SetActive(true);
    sparks.Play();
    return true;
}

bool ShootEffectManager::Advance(EffectData& line, float dt) {
    line.time += dt;
    // Lines made from `EffectParams` have no ends and skip this. Once either end is gone, the line
    // keeps its last pose.
    if (line.ends.emiter && line.ends.target) Span(*line.effect, line.ends);
    // Tested before the lifetime, so a ricochet that falls due in the same update as the line's
    // end still plays. Playing it ends the line at once.
    if (line.ricochet && line.time >= line.ricochet->time && PlayRicochet(*line.ricochet)) return false;
    if (line.time >= m_line->_LifeTime) return false;
    if (m_line->_LineAnimation) line.effect->setPosition(line.effect->position() + line.dir * m_line->_Speed * dt);
    return true;
}

}  // namespace ks
