#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "ui/layer.h"

/// A full-screen image that fades in, stays and fades out on real time, as its owner updates it.
/// It starts transparent when it is created, and it outlives scene loads.
class FadedOverlay : public engine::Component {
public:
    enum class State { NotInitialized, In, Opaque, Out, Complete };

    ui::Image::InspectorParams2 _Overlay;
    float _FadeDuration = 0;  ///< Seconds; 1 when not positive.
    float _OpaqueDuration = 0;
    AUTHORED_FIELDS(_Overlay, _FadeDuration, _OpaqueDuration)

    /// Skips the fading in.
    void SetOpaque();
    /// Time that updates find it paused for is never counted.
    void Pause() { m_paused = true; }
    void Unpause() { m_paused = false; }
    void ManualUpdate();
    void Destroy();

    /// It has covered the picture, though it may be fading out again.
    bool opaque() const { return m_state >= State::Opaque; }
    bool complete() const { return m_state == State::Complete; }
    float alpha() const { return m_alpha; }

    void OnCreate() override;
    void OnDestroy() override { Destroy(); }

private:
    float fadeTime() const { return _FadeDuration > 0 ? _FadeDuration : 1; }
    void Advance(float duration, State next);
    void Draw();

    std::optional<ui::Layer> m_layer;
    State m_state = State::NotInitialized;
    float m_lastTime = 0;
    float m_stateTime = 0;
    float m_alpha = 0;
    bool m_paused = false;
};
