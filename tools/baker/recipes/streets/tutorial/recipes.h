#pragma once

#include "bakery/cookbook.h"

namespace baker::streets {

/// The tutorial's fixed course through the night city.
void AddTutorialRecipes(Cookbook& book);

}  // namespace baker::streets
