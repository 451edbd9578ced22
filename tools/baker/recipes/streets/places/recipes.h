#pragma once

#include "bakery/cookbook.h"

namespace baker::streets {

/// The sceneries beyond the night city, and a picture of each of the eight for the levels' cards.
void AddPlaceRecipes(Cookbook& book);

}  // namespace baker::streets
