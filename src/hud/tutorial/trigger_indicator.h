#pragma once

#include <functional>

#include "engine/scene/component.h"

/// Reports the trigger volumes that its object enters.
class Tutorial_TriggerIndicator : public engine::Component {
public:
    using OnTrigger = std::function<void(engine::Collider&)>;

    /// On a new object that has the runner's shape and goes with him.
    static Tutorial_TriggerIndicator& AttachTo(engine::GameObject& runner);

    void SetDelegate(OnTrigger onTrigger) { m_onTrigger = std::move(onTrigger); }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    OnTrigger m_onTrigger;
};
