/*
 * Declares the builders of the sceneries that AddPlaceRecipes collects into its list.
 */
#pragma once

#include "recipes/streets/layout/scenery.h"

namespace baker::streets {

Scenery DayCity();
Scenery Overpass();
Scenery Park();
Scenery Sewer();
Scenery Roofs();
Scenery NightRoad();
Scenery Dump();

}  // namespace baker::streets
