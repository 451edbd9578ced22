#pragma once

#include "bakery/cookbook.h"

namespace baker {

/// The game's five pieces, below music/.
void AddMusicRecipes(Cookbook& book);

}  // namespace baker
