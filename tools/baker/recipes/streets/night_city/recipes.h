#pragma once

#include "recipes/streets/layout/scenery.h"

namespace baker::streets {

/// Deep blue streets under lit windows and neon.
Scenery NightCity();
void AddNightCityRecipes(Cookbook& book);

}  // namespace baker::streets
