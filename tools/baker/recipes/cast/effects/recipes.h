#pragma once

#include "bakery/cookbook.h"

namespace baker::cast {

/// A material for each sprite of the effects atlas, and the meshes of tracers, flashes and decals.
void AddEffectRecipes(Cookbook& book);

}  // namespace baker::cast
