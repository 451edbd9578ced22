/*
 * Keeps the runner's health and carries out his death. Zombie and fire damage meet in
 * `TakeDamage`, which calls `Die` once the health is used up, while pits and solid obstacles reach
 * `Die` directly from `PlayerBehaviour`. `Die` records the death in the shared level states, which
 * other components check, and `PlayDeath` picks the animation, motion and sound by the cause's
 * name.
 */
#include "actors/player/player_health.h"

#include "actors/player/player_animation.h"
#include "actors/player/player_motor.h"
#include "core/app.h"
#include "core/layers.h"
#include "core/render/particles.h"
#include "core/sound/sound.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "level/level_states.h"

using engine::Vec3;

namespace {

constexpr float WOUND_HEIGHT = 1.4F;

// The setting belongs to the physics layers, not to this runner, so it outlasts him; `OnCreate`
// therefore turns it back on.
void LetFatZombiesBlock(bool block) {
    engine::Physics::SetLayersCollide(ks::Layers::player(), ks::Layers::enemyFat(), block);
}

}  // namespace

void PlayerHealth::OnCreate() {
    m_playerAnimation = GetComponent<PlayerAnimation>();
    m_playerMotor = GetComponent<PlayerMotor>();
    m_attackPoint = m_playerAnimation->FindBone(PlayerAnimation::CHEST_BONE);
    // Without the bone his own transform stands in, so `position` has a point to read.
    if (!m_attackPoint) m_attackPoint = &transform();
    m_healEffect.Create(_HealEffect, transform());
    ResetHealth(_MaxHealth);
    LetFatZombiesBlock(true);
}

// Sets a new maximum and fills up to it, so it also wipes out any damage taken.
void PlayerHealth::ResetHealth(int health) {
    m_maxHealth = health;
    m_health = static_cast<float>(health);
}

void PlayerHealth::Heal(int value) {
    if (value <= 0) return;
    // Capped at the maximum: healing 1 at 2.5 of 3 gives 3. The effect and sound come even at full
    // health.
    m_health = engine::Clamp(m_health + static_cast<float>(value), 0.0F, static_cast<float>(m_maxHealth));
    m_healEffect.Show(_HealEffectTime);
    ks::Sound::PlayGameSound(_HealSound);
}

void PlayerHealth::SetResurrected() { ks::Sound::PlayGameSound(_ResurrectSound); }

Vec3 PlayerHealth::position() const { return m_attackPoint->position(); }

Vec3 PlayerHealth::headPosition() const { return transform().position(); }

Vec3 PlayerHealth::chestPosition() const { return transform().position(); }

bool PlayerHealth::Hurt(float amount, Vec3 /*fromDirection*/, bool /*fragmentOnDeath*/) {
    return TakeDamage(amount, DEATH_ZOMBIE, _HurtParticles);
}

bool PlayerHealth::Hurt(float /*amount*/, Vec3 /*fromDirection*/, bool /*fragmentOnDeath*/, bool /*showBlood*/) {
    App::Error("NOT IMPLEMENTED");
    return false;
}

bool PlayerHealth::Hurt_Fire(float amount) { return TakeDamage(amount, DEATH_FIRE, nullptr); }

// Returns whether he is dead afterwards, not whether the blow counted: one on a dead runner gives
// true, a refused one false.
bool PlayerHealth::TakeDamage(float amount, std::string_view death, const engine::GameObject* particles) {
    ks::LevelStates& run = *App::LStates();
    if (m_immortal || amount <= 0 || run.Player_OnFinish) return false;
    if (!Alive()) return true;

    // The whole blow is recorded, even where it exceeds the health left.
    run.AddPlayer_Hurt(amount);
    m_health -= amount;
    ks::Sound::PlayGameSound(HurtSound);
    ks::Particles::EmitParticles(particles, transform().position() + engine::UP * WOUND_HEIGHT);
    if (Alive()) {
        m_playerAnimation->Hurt();
        return false;
    }
    Die(death);
    return true;
}

void PlayerHealth::Die(std::string_view death) {
    ks::LevelStates& run = *App::LStates();
    // Both refusals come before anything is changed, so a refused death leaves health and level
    // states as they were.
    if (m_immortal) return App::Error("attemp to die when immortal. death=" + std::string(death));
    if (run.Player_OnFinish) return App::Error("attemp to die when on finish. death=" + std::string(death));

    LetFatZombiesBlock(false);
    // A pit or a wall kills at any health, so what is left has to be cleared here.
    m_health = 0;
    run.Player_Dead = true;
    run.Player_Death = death;
    PlayDeath(death);
}

// Causes not named here, such as a zombie or fire, make him fall forward.
void PlayerHealth::PlayDeath(std::string_view death) {
    if (death == DEATH_PIT) {
        m_playerAnimation->Die_Pit();
        m_playerMotor->OnDie_Pit();
    } else if (death == DEATH_WALL || death == DEATH_NO_WAY || death == DEATH_FAT_ZOMBIE) {
        m_playerAnimation->Die_Wall();
        m_playerMotor->OnDie_Wall();
    } else {
        m_playerAnimation->Die();
        m_playerMotor->OnDie_Forward();
    }
    ks::Sound::PlayGameSound(death == DEATH_PIT ? _PitDeathSound : _DeathSound);
}
