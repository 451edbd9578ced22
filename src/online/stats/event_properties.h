#pragma once

#include <memory>
#include <string>
#include <variant>

#include "core/data/ordered_map.h"
#include "engine/math/vector.h"

namespace ks::stat {

/// One named value of a statistics event. Asking for another kind than it holds gives that kind's empty value.
class EventProperty {
public:
    enum class ValueType { None, String, Float, Int, Bool, Vector3 };
    using Value = std::variant<std::monostate, std::string, float, int, bool, engine::Vec3>;  // in the order above

    EventProperty() = default;
    EventProperty(std::string name, Value value) : m_name(std::move(name)), m_value(std::move(value)) {}

    const std::string& name() const { return m_name; }
    ValueType valueType() const { return static_cast<ValueType>(m_value.index()); }
    std::string stringValue() const { return ValueAs<std::string>(); }
    float floatValue() const { return ValueAs<float>(); }
    int intValue() const { return ValueAs<int>(); }
    bool boolValue() const { return ValueAs<bool>(); }
    engine::Vec3 vector3Value() const { return ValueAs<engine::Vec3>(); }

    std::string GetValueAsString() const;

private:
    template <class T>
    T ValueAs() const {
        const T* value = std::get_if<T>(&m_value);
        return value ? *value : T();
    }

    std::string m_name;
    Value m_value;
};

/// The property tree of one event, in the order of adding. A name is used once: a repeat is logged and refused.
class EventPropertyCollection {
public:
    using Properties = OrderedMap<std::string, EventProperty>;
    using Subproperties = OrderedMap<std::string, std::shared_ptr<const EventPropertyCollection>>;

    EventPropertyCollection() = default;
    EventPropertyCollection(std::initializer_list<EventProperty> properties) { AddProperties(properties); }

    /// An empty text is left out, so a property is absent rather than empty.
    void AddProperty(std::string name, EventProperty::Value value);
    void AddProperties(std::initializer_list<EventProperty> properties);
    void AddSubproperties(const std::string& name, std::shared_ptr<const EventPropertyCollection> collection);

    const Properties& properties() const { return m_properties; }
    const Subproperties& subproperties() const { return m_subproperties; }

    // For receivers; they look at the top level only.
    /// "unknown" when there is no such property.
    std::string GetParam(std::string_view name) const;
    int GetParamAsInt(std::string_view name) const;

private:
    void Add(const EventProperty& property);
    bool CheckName(const std::string& name) const;

    Properties m_properties;
    Subproperties m_subproperties;
};

}  // namespace ks::stat
