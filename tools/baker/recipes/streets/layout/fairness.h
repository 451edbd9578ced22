#pragma once

#include "recipes/streets/layout/piece.h"

namespace baker::streets {

/// Fails the bake, saying why, unless a runner has time for every hazard of the piece, whichever piece comes next.
void CheckFairness(const Piece& piece);

}  // namespace baker::streets
