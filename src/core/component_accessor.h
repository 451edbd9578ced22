#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace ks {

/// Depth-first searches below an object. Each answers null when nothing matches or there is nowhere to start.
class ComponentAccessor {
public:
    /// Looks at the object itself and at its active descendants.
    static engine::GameObject* GetChildByName(std::string_view name, engine::GameObject* go);

    // These two look at descendants only, inactive ones included.
    static engine::Transform* GetChildByName(std::string_view name, const engine::Transform* transform);
    static engine::Transform* GetChildByTag(std::string_view tag, const engine::Transform* transform);

    /// Looks at the object itself and at all its descendants.
    template <class T>
    static T* GetComponentInChildren(const engine::GameObject* go) {
        return go ? go->GetComponentInChildren<T>(true) : nullptr;
    }
};

}  // namespace ks
