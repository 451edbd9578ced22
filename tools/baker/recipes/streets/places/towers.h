#pragma once

#include "recipes/streets/layout/site.h"

namespace baker::streets {

/// A building on the origin whose roof is at `top`, and whose foot is lost in `haze` far below the runner.
void Tower(Site& site, vec2 size, float top, Color wall, Color haze, Color windows);

/// Towers that stand square to the street and fill the area, their roofs between the two heights.
void Towers(Site& site, const Area& area, float lowest, float highest, const std::vector<Color>& walls, Color haze,
            Color windows);

}  // namespace baker::streets
