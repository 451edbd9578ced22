/*
 * Keeps one program-wide table of component classes, searchable by C++ type and by written name.
 * Registration fills both maps; the name map points into the type map, whose elements keep their
 * address when it grows.
 */
#include "engine/authoring/component_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeindex>

#include "engine/base/log.h"

namespace engine {
namespace {

std::unordered_map<std::type_index, ComponentType> g_types;
std::map<std::string, const ComponentType*, std::less<>> g_typesByName;

std::string ShortNameOf(const std::type_info& id) {
    const std::unique_ptr<char, decltype(&std::free)> spelled(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                              &std::free);
    const std::string name = spelled.get();
    // "engine::ui::Button" gives "Button". Without a colon, rfind returns npos, npos + 1 wraps to
    // 0, and the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

void detail::RegisterComponentType(const std::type_info& id, std::string_view name, ComponentType type) {
    const auto [entry, isNew] = g_types.emplace(id, type);
    // A repeated registration ends here, so the first name and functions stay in force even if
    // another name is passed.
    if (!isNew) return;
    const std::string key = name.empty() ? ShortNameOf(id) : std::string(name);
    if (!g_typesByName.emplace(key, &entry->second).second) Fatal("two components are registered as " + key);
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = g_typesByName.find(name);
    return found == g_typesByName.end() ? nullptr : found->second;
}

const ComponentType* FindComponentType(const Component& component) {
    // typeid looks at the object's dynamic class, so a derived component does not match its base's
    // entry.
    const auto found = g_types.find(typeid(component));
    return found == g_types.end() ? nullptr : &found->second;
}

}  // namespace engine
