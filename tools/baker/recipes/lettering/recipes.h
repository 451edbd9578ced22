#pragma once

#include "bakery/cookbook.h"

namespace baker {

/// The interface's fonts and digit strips.
void AddLetteringRecipes(Cookbook& book);

}  // namespace baker
