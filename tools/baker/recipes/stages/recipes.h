#pragma once

#include "bakery/cookbook.h"

namespace baker::stages {

/// What the menu shows in three dimensions: the showroom's podium, and the reward screen's alley with its dumpster.
void AddStageRecipes(Cookbook& book);

}  // namespace baker::stages
