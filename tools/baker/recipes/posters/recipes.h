#pragma once

#include "bakery/cookbook.h"

namespace baker::posters {

/// The title's backdrop and the intro's panels, which are drawings with the real cast posed in them, and the views of
/// the map that the locations are sold with.
void AddPosterRecipes(Cookbook& book);

}  // namespace baker::posters
