#pragma once

#include "kit/model/model.h"
#include "recipes/streets/layout/plan.h"

// From a plan and a scenery's dressing to lit meshes.
namespace baker::streets {

/// The piece with all its dressing and hazards, not yet lit.
Site BuildPiece(const Scenery& scenery, const Piece& piece, const Plan& plan);

/// A stretch of empty street along +z, which stands in for a neighbour until there is one.
Site BuildCover(const Scenery& scenery);

/// Bakes the light in, and cuts the mesh into blocks that the game can cull one by one. Lamp light fades out towards
/// the joints, so that any two pieces meet without a seam.
Model LightAndDivide(const Site& site, const Lighting& lighting, const std::vector<vec3>& joints);

/// The door of a finish with its clips "open" and "close", lit as it stands at `position` in `site`.
/// Every node is a leaf.
Model BuildDoor(const Scenery& scenery, const Site& site, vec3 position);

}  // namespace baker::streets
