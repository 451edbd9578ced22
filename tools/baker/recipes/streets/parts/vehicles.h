#pragma once

#include "recipes/streets/layout/site.h"

// Vehicles stand on the origin with their noses towards +z.
namespace baker::streets {

struct Vehicle {
    enum class Livery { Plain, Taxi, Police, Ambulance, BurntOut };

    Color body = 0x8a3a34;
    Livery livery = Livery::Plain;
    bool lightsOn = false;
};

/// 1.7 m wide, 1.45 high and 4.2 long; about 220 triangles.
void Car(Site& site, const Vehicle& vehicle);
/// 1.8 m wide, 2.4 high and 4.8 long.
void Van(Site& site, const Vehicle& vehicle);
/// 2.4 m wide, 3 high and 9 long.
void Bus(Site& site, const Vehicle& vehicle);

}  // namespace baker::streets
