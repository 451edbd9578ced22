#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ks {

/// A spawn point of a template, or a level's default for the points whose own list is empty.
class Respawn : public engine::Component {
public:
    struct RespawnObject {
        engine::Ref<engine::GameObject> _Object;
        float _Weight = 0;
        AUTHORED_FIELDS(_Object, _Weight)

        float normalizedWeight = 0;  ///< Its chance within the list.
        float scaledWeight = 0;      ///< The sum of the chances up to and including its own.
    };

    using Objects = std::vector<RespawnObject>;

    Objects _Objects;
    AUTHORED_FIELDS(_Objects)

    /// Works out the chances, and empties the entries that lack an object or a positive weight.
    static void Prepare(Objects& objects);
    void Prepare() { Prepare(_Objects); }
};

}  // namespace ks
