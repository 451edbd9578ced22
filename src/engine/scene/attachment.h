#pragma once

#include "engine/scene/game_object.h"

namespace engine {

/// Hangs `child` on `point`: at its origin and turned as it is.
inline void Attach(Transform& child, Transform& point) {
    child.SetParentKeepingLocalPose(&point);
    child.SetLocalPose({}, {}, child.localScale());
}

/// `Instantiate` for an object or a component, with the copy hung on `point`.
template <class T>
T& InstantiateAt(const T& source, Transform& point) {
    T& copy = Instantiate(source, point.position(), point.rotation());
    Attach(copy.transform(), point);
    return copy;
}

}  // namespace engine
