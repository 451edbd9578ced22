#pragma once

#include "kit/model/mesh.h"

namespace baker::cast {

/// Vertex colours under the game's light, for weapons and all that is worn or carried.
inline const Material PROP = {"Materials/Lit"};

Outline Oval(vec2 center, vec2 size, int sides = 6);
Outline Oblong(vec2 center, vec2 size);
Outline Star(vec2 center, float radius, int points = 5);
Outline Heart(vec2 center, float size);
Outline Plus(vec2 center, float size);
Outline Bolt(vec2 center, float size);

/// Lays a flat shape on a surface at depth `z`. It faces +z if `z` is positive, else -z.
void Patch(Mesh& mesh, Paint paint, const Outline& outline, float z);

/// Shades the creases of a small model.
Mesh Shaded(Mesh mesh, float reach = 0.12f);

}  // namespace baker::cast
