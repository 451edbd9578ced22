#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

/// Hands the event `EVENT` of its object's animation to whoever has set the callback, so that a screen can react to
/// a clip of a model without a component of its own on it.
class AnimationEventTransmitter : public engine::Component {
public:
    using EventReceiver = std::function<void(std::string_view event)>;

    static constexpr const char* EVENT = "Event1";

    EventReceiver m_delegate1;

    void Event1(std::string_view event) const {
        if (m_delegate1) m_delegate1(event);
    }

    void OnAnimationEvent(std::string_view event) override {
        if (event == EVENT) Event1(event);
    }
};
