#pragma once

#include "recipes/streets/layout/scenery.h"
#include "recipes/streets/parts/vehicles.h"

// Hazards that suit many sceneries. All wear the same yellow and orange, and fit any number of lanes unless noted.
namespace baker::streets {

/// Walls.
Obstacle Hoarding(std::string notice = "STOP");
Obstacle StalledVan(const Vehicle& van);  // one lane
Obstacle BurningWreck();                  // one lane
Obstacle CrashedBus(const Vehicle& bus);  // two lanes

/// Hurdles.
Obstacle Trestle();
Obstacle ConcreteBarrier();
Obstacle SandbagWall();

/// A hole with a striped rim, and `depths` glowing at its bottom.
Obstacle Trench(Color earth = 0x6a4c38, Color depths = 0x000000);
Obstacle BurningFuel();

/// A barricade `width` wide whose arrows point along the ways that are open.
void TurnBarricade(Site& site, float width, Ways ways);

/// A striped roller shutter.
Door RollerDoor();
/// The room behind a finish's door, lit so that it beckons once that opens.
void SafeRoom(Site& site);

}  // namespace baker::streets
