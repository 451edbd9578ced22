#pragma once

#include <string>

#include "engine/base/ref.h"

namespace engine {

/// Anything with an identity in the engine: a scene object, a component or an asset.
class Object : public Tracked {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Never reused.
    int instanceId() const { return m_instanceId; }

private:
    static inline int s_lastInstanceId = 0;
    int m_instanceId = ++s_lastInstanceId;
};

}  // namespace engine
