#pragma once

#include "bakery/cookbook.h"

namespace baker::cast {

/// Weapons, ammunition, supplies and pickups, with their shop pictures.
void AddGearRecipes(Cookbook& book);

}  // namespace baker::cast
