#pragma once

#include "recipes/streets/layout/site.h"

namespace baker::streets {

inline constexpr float KERB_HEIGHT = 0.14f;

struct Tarmac {
    float halfWidth = 4.5f;
    Color surface = 0x5c5e6a;
    Color lines = 0xc8c8bc;
};

/// Worn tarmac from z = 0 to `length`, with the three lanes marked.
void Road(Site& site, const Tarmac& tarmac, float length);
/// The square in which such roads meet.
void RoadCrossing(Site& site, const Tarmac& tarmac);
/// Across the road, centred on `z`.
void Zebra(Site& site, const Tarmac& tarmac, float z);

/// Raised flagstones.
void Pavement(Site& site, const Area& area, Color color);
/// The kerb of a pavement whose edge runs along x = `x` and faces -x.
void Kerb(Site& site, float x, float from, float to, Color color);

}  // namespace baker::streets
