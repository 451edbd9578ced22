#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/ref.h"

namespace ui {

/// What an event or a screen carries along: nothing, a value, a `shared_ptr`, or a weak reference to anything that
/// the scene or a layer owns. The receiver asks for the type that it expects.
class Param {
public:
    Param() = default;
    template <class T>
    Param(T value) : m_value(std::move(value)) {}
    template <class T>
    Param(T* object) : m_value(engine::Ref<const engine::Tracked>(object)) {}
    template <class T>
    Param(engine::Ref<T> object) : Param(object.get()) {}

    /// Null when it holds something else, or when what it referred to is gone.
    template <class T>
    auto* As() const {
        if constexpr (std::derived_from<T, engine::Tracked>) {
            const auto* object = std::any_cast<engine::Ref<const engine::Tracked>>(&m_value);
            return object ? dynamic_cast<T*>(const_cast<engine::Tracked*>(object->get())) : nullptr;
        } else {
            const T* found = nullptr;
            if constexpr (std::copy_constructible<T>) found = std::any_cast<T>(&m_value);
            return found ? found : Shared<T>().get();
        }
    }

    /// For keeping what was given as a `shared_ptr`.
    template <class T>
    std::shared_ptr<T> Shared() const {
        const auto* shared = std::any_cast<std::shared_ptr<T>>(&m_value);
        return shared ? *shared : nullptr;
    }

    template <class T>
    T ValueOr(T fallback) const {
        const T* value = As<T>();
        return value ? *value : fallback;
    }

    /// As `App::LoadMainMenu` takes it.
    const std::any& any() const { return m_value; }

private:
    std::any m_value;
};

class Event;
using EventHandler = std::function<void(const Event&)>;

/// A named command on its way to a screen: a plain value, written as "name" or as {"name", parameter}.
/// One without a name is false and is never queued.
class Event {
public:
    Event() = default;
    Event(const char* name) : m_name(name) {}
    Event(std::string name, Param param = {}) : m_name(std::move(name)), m_param(std::move(param)) {}

    const std::string& name() const { return m_name; }
    const Param& param() const { return m_param; }
    explicit operator bool() const { return !m_name.empty(); }

    // An event that came out of a queue posts into the same queue; any other posts nowhere.
    void Fire() const { FireEvent(*this); }
    void FireEvent(const Event& e) const {
        if (m_eventHandler) m_eventHandler(e);
    }
    void SetEventHandler(EventHandler handler) { m_eventHandler = std::move(handler); }

private:
    std::string m_name;
    Param m_param;
    EventHandler m_eventHandler;
};

}  // namespace ui
