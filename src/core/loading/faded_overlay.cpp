#include "core/loading/faded_overlay.h"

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
    m_state = State::In;
    m_lastTime = ksi::App::realTime();
    gameObject().KeepAcrossScenes();
    Draw();
}

void FadedOverlay::SetOpaque() {
    m_stateTime = 0;
    m_state = State::Opaque;
    Draw();
}

void FadedOverlay::ManualUpdate() {
    const float now = ksi::App::realTime();
    const float dt = now - std::exchange(m_lastTime, now);
    if (m_paused) return;

    m_stateTime += dt;
    switch (m_state) {
        case State::In: AdvanceAfter(fadeTime(), State::Opaque); break;
        case State::Opaque: AdvanceAfter(_OpaqueDuration, State::Out); break;
        case State::Out: AdvanceAfter(fadeTime(), State::Complete); break;
        default: break;
    }
    complete() ? Destroy() : Draw();
}

void FadedOverlay::Destroy() {
    m_layer.reset();
    m_state = State::Complete;
}

void FadedOverlay::AdvanceAfter(float duration, State next) {
    if (m_stateTime < duration) return;
    m_stateTime -= duration;
    m_state = next;
}

float FadedOverlay::alpha() const {
    const float progress = engine::Clamp01(m_stateTime / fadeTime());
    switch (m_state) {
        case State::In: return progress;
        case State::Opaque: return 1;
        case State::Out: return 1 - progress;
        default: return 0;
    }
}

void FadedOverlay::Draw() {
    if (!m_layer) return;
    m_layer->SetAlpha(alpha());
    m_layer->ManualUpdate();
}
