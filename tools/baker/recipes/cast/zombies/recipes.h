#pragma once

#include "bakery/cookbook.h"

namespace baker::cast {

/// The zombies with their hats, pieces, palettes and clips.
void AddZombieRecipes(Cookbook& book);

}  // namespace baker::cast
