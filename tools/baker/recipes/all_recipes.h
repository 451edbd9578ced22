#pragma once

#include "bakery/cookbook.h"

namespace baker {

/// Every recipe of the game, those for the SVG files found in the `content` folder included.
Cookbook AllRecipes(const std::string& content);

}  // namespace baker
