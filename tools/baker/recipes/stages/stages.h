#pragma once

#include "kit/model/model.h"

namespace baker::stages {

inline const Material BAKED = {.name = "Materials/Scenery", .lit = false};

/// Its top is at the origin.
Mesh Podium();
/// Soft light that falls on the podium from above.
Mesh Spotlight();
/// Seen from -z; the line-up stands along x, on the ground at the origin.
Mesh Alley();
/// Its clip drops it on the origin, throws the lid open and raises the node "Prize".
Model Dumpster();

}  // namespace baker::stages
