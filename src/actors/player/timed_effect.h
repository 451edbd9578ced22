#pragma once

#include "engine/base/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// An effect that stays on its owner and shows for a while on request. Without a template it does nothing.
class TimedEffect {
public:
    void Create(const engine::GameObject* prefab, engine::Transform& owner);
    /// While it is showing already, this adds to the time left.
    void Show(float seconds);
    void Update(float dt);

private:
    engine::Ref<engine::GameObject> m_effect;
    float m_timeLeft = 0;
};
