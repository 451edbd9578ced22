/*
 * Keeps one hidden instance of an effect under its owner, shows it on request and hides it once
 * Update has counted the time down.
 */
#include "actors/player/timed_effect.h"

#include "engine/scene/game_object.h"

void TimedEffect::Create(const engine::GameObject* prefab, engine::Transform& owner) {
    if (!prefab) return;
    m_effect = &engine::Instantiate(*prefab);
    m_effect->SetActive(false);
    m_effect->transform().SetParentKeepingLocalPose(&owner);
}

void TimedEffect::Show(float seconds) {
    if (!m_effect) return;
    // The last countdown may have ended below zero: -0.01 left plus 5 must give 5.
    m_timeLeft = std::max(m_timeLeft, 0.0F) + seconds;
    m_effect->SetActive(true);
}

void TimedEffect::Update(float dt) {
    if (!m_effect || !m_effect->activeSelf()) return;
    m_timeLeft -= dt;
    if (m_timeLeft <= 0) m_effect->SetActive(false);
}
