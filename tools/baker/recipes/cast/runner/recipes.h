#pragma once

#include "bakery/cookbook.h"

namespace baker::cast {

/// The runner with every clip, the suits and the fun items, with their shop pictures.
void AddRunnerRecipes(Cookbook& book);

}  // namespace baker::cast
