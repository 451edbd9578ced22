#pragma once

#include "kit/model/model.h"
#include "recipes/streets/layout/plan.h"

// From a plan and a scenery's dressing to lit meshes.
namespace baker::streets {

/// The piece with all its dressing and hazards, not yet lit.
Site BuildPiece(const Scenery& scenery, const Piece& piece, const Plan& plan);

/// A stretch of empty street along +z, which stands in for a neighbour until there is one.
Site BuildCover(const Scenery& scenery);

/// Where the camera can be while a piece is in sight: over its road and far out along it, and for a bend or a junction
/// along its other road and round the corner between them.
std::vector<Bounds> EyesOn(const Piece& piece, const Plan& plan);
/// For a stand-in down an unused arm, which is also seen across the junction's other road.
std::vector<Bounds> EyesOnCover();

/// Bakes the light in, leaves out what faces away from every eye, and cuts the mesh into blocks that the game can cull
/// one by one. Lamp light fades out towards the joints, so that any two pieces meet without a seam. No eyes keep it
/// all.
Model LightAndDivide(const Site& site, const Lighting& lighting, const std::vector<vec3>& joints,
                     const std::vector<Bounds>& eyes = {});

/// The door of a finish with its clips "open" and "close", lit as it stands at `position` in `site`.
/// Every node is a leaf.
Model BuildDoor(const Scenery& scenery, const Site& site, vec3 position);

}  // namespace baker::streets
