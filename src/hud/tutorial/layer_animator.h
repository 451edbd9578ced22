#pragma once

#include "ui/layer.h"

namespace hud {

/// Slides two layers in from opposite sides of the screen, or on and out past each other.
class LayerAnimator {
public:
    enum class AnimState { Appear, Disappear };

    /// Places the layers at once. A duration that is not positive counts as a second; the sound may be null.
    LayerAnimator(float duration, AnimState state, ui::Layer& layer1, ui::Layer& layer2, engine::AudioClip* sound);

    /// Seconds to wait before moving.
    void SetPause(float time) { m_pauseTime = time; }
    void ManualUpdate(float dt);

    AnimState animState() const { return m_animState; }
    bool done() const { return m_t >= 1; }
    /// From 0 to 1; it ends slowly on the way in, and starts slowly on the way out.
    float phase() const;

private:
    void UpdateLayers();

    engine::Ref<ui::Layer> m_layer1;
    engine::Ref<ui::Layer> m_layer2;
    engine::Ref<engine::AudioClip> m_sound;  // until it has been played
    AnimState m_animState;
    float m_speed;
    float m_t = 0;
    float m_pauseTime = 0;
};

}  // namespace hud
