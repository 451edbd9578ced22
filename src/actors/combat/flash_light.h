#pragma once

#include "engine/base/ref.h"

namespace engine {
class Light;
class Transform;
}  // namespace engine

/// The brief light of a shot or a discharge. It stays dark without a template, a point or dynamic lighting.
class FlashLight {
public:
    enum class Style { Steady, Flickering };

    /// The light belongs to `owner`, and is moved to `point` for each flash.
    void Init(const engine::Light* prefab, engine::Transform& owner, engine::Transform* point, float duration,
              Style style);
    void Flash();
    void ManualUpdate(float dt);

private:
    engine::Ref<engine::Light> m_light;
    engine::Ref<engine::Transform> m_lightPoint;
    float m_time = 0;
    float m_duration = 0;
    Style m_style = Style::Steady;
    bool m_onLight = false;
};
