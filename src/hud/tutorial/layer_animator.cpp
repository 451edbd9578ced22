/*
 * Slides two layers sideways in opposite directions. Time moves m_t towards 1, phase() eases it,
 * and UpdateLayers turns the result into pixel offsets. The constructor already sets the starting
 * place.
 */
#include "hud/tutorial/layer_animator.h"

#include <cmath>

namespace hud {

LayerAnimator::LayerAnimator(float duration, AnimState state, ui::Layer& layer1, ui::Layer& layer2,
                             engine::AudioClip* sound)
    : m_layer1(&layer1),
      m_layer2(&layer2),
      m_sound(sound),
      m_animState(state),
      m_speed(duration > 0 ? 1 / duration : 1) {
    UpdateLayers();
}

void LayerAnimator::ManualUpdate(float dt) {
    if (dt < 0 || done()) return;
    if (m_pauseTime > 0) {
        m_pauseTime -= dt;
        return;
    }
    m_t += m_speed * dt;
    // Played on the first step after the pause, and once, as the exchange empties the reference.
    if (m_sound && !done()) ui::UI::PlaySound(std::exchange(m_sound, nullptr));
    UpdateLayers();
}

float LayerAnimator::phase() const {
    if (done()) return 1;
    const float angle = m_t * engine::PI / 2;
    return m_animState == AnimState::Appear ? std::sin(angle) : 1 - std::cos(angle);
}

void LayerAnimator::UpdateLayers() {
    const bool appearing = m_animState == AnimState::Appear;
    const int width = ui::UI::screenWidth();
    // Halfway in on a width of 1000, the phase is about 0.707 and the layers stand 293 pixels off.
    const int away = width - engine::RoundToInt((appearing ? phase() : 1 - phase()) * width);
    m_layer1->SetXY(appearing ? -away : away, 0, true);
    m_layer2->SetXY(appearing ? away : -away, 0, true);
}

}  // namespace hud
