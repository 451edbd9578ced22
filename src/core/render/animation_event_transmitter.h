#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

/// Hands the event "Event1" of its object's animation to whoever has set the callback.
class AnimationEventTransmitter : public engine::Component {
public:
    using EventReceiver = std::function<void(std::string_view event)>;

    EventReceiver m_delegate1;

    void Event1(std::string_view event) const {
        if (m_delegate1) m_delegate1(event);
    }

    void OnAnimationEvent(std::string_view event) override {
        if (event == "Event1") Event1(event);
    }
};
