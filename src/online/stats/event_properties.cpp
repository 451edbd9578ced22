/*
 * Turns property values into text and keeps the names within one event's collection unique.
 * Additions pass through a single name check that covers plain and nested properties together, so
 * the first holder of a name keeps it. Receivers then read values by name, with a fallback when
 * one is absent.
 */
#include "online/stats/event_properties.h"

#include <fmt/core.h>

#include "core/ksi_app.h"

namespace ks::stat {

std::string EventProperty::GetValueAsString() const {
    switch (valueType()) {
        case ValueType::String: return stringValue();
        case ValueType::Float: return fmt::format("{}", floatValue());
        case ValueType::Int: return std::to_string(intValue());
        case ValueType::Bool: return boolValue() ? "True" : "False";
        case ValueType::Vector3:
            return fmt::format("({}, {}, {})", vector3Value().x, vector3Value().y, vector3Value().z);
        case ValueType::None: break;
    }
    return {};
}

void EventPropertyCollection::AddProperty(std::string name, EventProperty::Value value) {
    Add({std::move(name), std::move(value)});
}

void EventPropertyCollection::AddProperties(std::initializer_list<EventProperty> properties) {
    // Checked one by one: in a list with "id" twice the first is kept, the second is refused, and
    // the rest are still added.
    for (const EventProperty& property : properties) Add(property);
}

void EventPropertyCollection::AddSubproperties(const std::string& name,
                                               std::shared_ptr<const EventPropertyCollection> collection) {
    // A null collection is stored as it is, so readers must check the pointer.
    if (CheckName(name)) m_subproperties[name] = std::move(collection);
}

std::string EventPropertyCollection::GetParam(std::string_view name) const {
    const EventProperty* property = m_properties.Find(name);
    // A property of another kind is found, so it gives an empty text and not "unknown".
    return property ? property->stringValue() : "unknown";
}

int EventPropertyCollection::GetParamAsInt(std::string_view name) const {
    const EventProperty* property = m_properties.Find(name);
    return property ? property->intValue() : 0;
}

void EventPropertyCollection::Add(const EventProperty& property) {
    // Tested before the name, so an empty text under a taken name is dropped without a log entry.
    const bool isEmptyText = property.valueType() == EventProperty::ValueType::String && property.stringValue().empty();
    if (!isEmptyText && CheckName(property.name())) m_properties[property.name()] = property;
}

bool EventPropertyCollection::CheckName(const std::string& name) const {
    if (m_properties.contains(name)) {
        ksi::App::Error("stat: properties " + name + " already exists");
        return false;
    }
    if (m_subproperties.contains(name)) {
        ksi::App::Error("stat: subproperties " + name + " already exists");
        return false;
    }
    // An empty name is refused too, but without a log entry.
    return !name.empty();
}

}  // namespace ks::stat
