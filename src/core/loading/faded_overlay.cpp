/*
 * Takes a full-screen image through fading in, covering and fading out, one state after another.
 * Each update measures the real time since the last one, adds it to the time spent in the state
 * and sets the alpha from that. The layer is released when the last state ends.
 */
#include "core/loading/faded_overlay.h"

#include <algorithm>
#include <utility>

#include "core/ksi_app.h"
#include "engine/scene/game_object.h"

namespace {

constexpr int OVERLAY_ORDER = 1000;  // over everything

}  // namespace

void FadedOverlay::OnCreate() {
    m_layer.emplace("@overlay", ui::RenderLayer::Layer3);
    m_layer->SetOrder(OVERLAY_ORDER);
    m_layer->CreateImage(_Overlay);
    m_alpha = 0;
    m_state = State::In;
    m_lastTime = ksi::App::realTime();
    gameObject().KeepAcrossScenes();
    Draw();
}

void FadedOverlay::SetOpaque() {
    m_stateTime = 0;
    m_state = State::Opaque;
    m_alpha = 1;
    Draw();
}

void FadedOverlay::ManualUpdate() {
    const float now = ksi::App::realTime();
    // The clock moves on even while paused, so the held time is dropped instead of arriving as one
    // large step after `Unpause`.
    const float dt = now - std::exchange(m_lastTime, now);
    if (m_paused) return;

    m_stateTime += dt;
    switch (m_state) {
        case State::In:
            m_alpha = std::min(m_stateTime / fadeTime(), 1.0f);
            Advance(fadeTime(), State::Opaque);
            break;
        case State::Opaque:
            // The alpha is left alone: the picture stays covered for the update that begins the fade out.
            Advance(_OpaqueDuration, State::Out);
            break;
        case State::Out:
            m_alpha = std::max(1 - m_stateTime / fadeTime(), 0.0f);
            Advance(fadeTime(), State::Complete);
            break;
        default: break;
    }
    complete() ? Destroy() : Draw();
}

void FadedOverlay::Destroy() {
    m_layer.reset();
    m_state = State::Complete;
}

void FadedOverlay::Advance(float duration, State next) {
    if (m_stateTime < duration) return;
    // The surplus counts towards the next state: with a fade of 1 s, an update that reaches 1.2 s
    // leaves 0.2 s.
    m_stateTime -= duration;
    m_state = next;
}

void FadedOverlay::Draw() {
    if (!m_layer) return;
    m_layer->SetAlpha(m_alpha);
    m_layer->ManualUpdate();
}
