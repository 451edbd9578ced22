#pragma once

#include "bakery/cookbook.h"

namespace baker {

/// Every sound effect, below sounds/.
void AddSoundRecipes(Cookbook& book);

}  // namespace baker
