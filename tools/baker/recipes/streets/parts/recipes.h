#pragma once

#include "bakery/cookbook.h"

namespace baker::streets {

/// The animated things that any scenery's settings may play around the runner.
void AddStreetLifeRecipes(Cookbook& book);

}  // namespace baker::streets
