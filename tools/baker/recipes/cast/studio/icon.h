#pragma once

#include "kit/model/mesh.h"

namespace baker::cast {

/// Writes icons/`id`.png: the mesh seen `from` a direction, with a dark outline, on nothing.
void SaveIcon(Oven& oven, const std::string& id, const Mesh& mesh, vec3 from = {0.55f, 0.4f, 1});

}  // namespace baker::cast
