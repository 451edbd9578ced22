/*
 * Walks an object tree depth first, finishing a child's subtree before turning to its next
 * sibling, and stops at the first match. The object search tests its own start on each call; the
 * tag search tests children only, and the transform name search is left to the engine.
 */
#include "core/component_accessor.h"

namespace ks {

engine::GameObject* ComponentAccessor::GetChildByName(std::string_view name, engine::GameObject* go) {
    if (!go || go->name() == name) return go;
    for (const engine::Transform* child : go->transform().children()) {
        // An inactive child hides its whole subtree, even descendants that are active themselves.
        if (!child->gameObject().activeSelf()) continue;
        if (engine::GameObject* found = GetChildByName(name, &child->gameObject())) return found;
    }
    return nullptr;
}

engine::Transform* ComponentAccessor::GetChildByName(std::string_view name, const engine::Transform* transform) {
    return transform ? transform->FindDescendant(name) : nullptr;
}

engine::Transform* ComponentAccessor::GetChildByTag(std::string_view tag, const engine::Transform* transform) {
    if (!transform) return nullptr;
    for (engine::Transform* child : transform->children()) {
        if (child->gameObject().tag() == tag) return child;
        if (engine::Transform* found = GetChildByTag(tag, child)) return found;
    }
    return nullptr;
}

}  // namespace ks
