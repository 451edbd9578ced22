#pragma once

#include "recipes/streets/layout/scenery.h"
#include "recipes/streets/parts/roads.h"

namespace baker::streets::night_city {

inline constexpr Tarmac TARMAC;
inline constexpr float BUILDING_LINE = 7;
inline constexpr Color PINK = 0xff3c9c, CYAN = 0x2cd8f0, VIOLET = 0xa060ff, RED = 0xff4038, LAMPLIGHT = 0xffb45a;

enum class Hour { Night, Day };

Dressing Streets(Hour hour = Hour::Night);
/// Every scenery's run ends at this building, so that the player knows it from afar.
void SafeHouse(Site& site);

// What single pieces have across the road, centred on z = 0.
void RailwayBridge(Site& site);
void Lanterns(Site& site);
void QuarantineGantry(Site& site);
void Cinema(Site& site);

}  // namespace baker::streets::night_city
