#pragma once

#include "bakery/cookbook.h"

namespace baker {

/// A recipe for each folder of content/art/atlases, each atlas that has generated sprites, and each SVG file below
/// content/art/pictures.
void AddArtRecipes(Cookbook& book, const std::string& content);

}  // namespace baker
