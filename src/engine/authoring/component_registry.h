#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/authoring/field_list.h"

namespace engine {

/// What the loader and the cloner need to know of a component class.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    FieldList (*fieldsOf)(Component& component);
};

namespace detail {
void RegisterComponentType(const std::type_info& id, std::string_view name, ComponentType type);
}

/// Lets templates use the class, under `name` or else under its own name without namespaces.
/// Two classes of one name stop the program; registering a class again does nothing.
template <class T>
void RegisterComponent(std::string_view name = {}) {
    detail::RegisterComponentType(typeid(T), name,
                                  {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                   [](Component& component) { return FieldList(static_cast<T&>(component)); }});
}

/// Null for a class that was never registered.
const ComponentType* FindComponentType(std::string_view name);
const ComponentType* FindComponentType(const Component& component);

}  // namespace engine
