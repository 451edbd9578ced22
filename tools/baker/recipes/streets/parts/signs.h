#pragma once

#include <string_view>

#include "recipes/streets/layout/site.h"

// Like every part, these stand on or hang about the origin of the current scope and face -z.
namespace baker::streets {

inline constexpr Color HAZARD_YELLOW = 0xffc928, HAZARD_ORANGE = 0xff7a1a, SOOT = 0x1c1b20;

/// Capitals, digits, "<" and ">" as strokes in the current paint, centred. About 8 triangles a letter.
void Letters(Mesh& mesh, std::string_view text, vec3 center, float height, float boldness = 0.16f);
float LettersWidth(std::string_view text, float height);

/// A panel of slanted stripes.
void Stripes(Mesh& mesh, vec3 center, vec2 size, Paint first = Glowing(HAZARD_YELLOW), Paint second = SOOT);

/// A lettered board, as large as `size` allows.
void Signboard(Mesh& mesh, std::string_view text, vec3 center, vec2 size, Paint board, Paint ink);

/// Glowing letters from top to bottom on a box that sticks out of a wall at z = 0, to be read along the street.
/// The origin is its lowest point.
void NeonBlade(Site& site, std::string_view text, Color neon);

/// A row of arrowheads on a dark board.
void Chevrons(Mesh& mesh, vec3 center, vec2 size, bool pointRight);

/// Calls `draw` as it stands, and again turned to face +z.
void BothWays(Mesh& mesh, const std::function<void()>& draw);

}  // namespace baker::streets
