#pragma once

#include "recipes/streets/layout/scenery.h"

// What stands beside a road. Each stands on the origin and turns its front, or reaches, towards -z.
namespace baker::streets {

/// 6 m high, reaching 2 m. Black `light` leaves it off.
void StreetLamp(Site& site, Color light);
/// A pole with an arm along -x, whose signals are read along z.
void TrafficLight(Site& site, float reach);
void Hydrant(Site& site);
void Bench(Site& site);
void Dumpster(Site& site, Color color);
void RubbishBags(Site& site);
void PhoneBox(Site& site, bool isLit);
/// 0.9 m high.
void Barrel(Mesh& mesh, Color color);
void BurningBarrel(Site& site);
/// Flames with their light, about `size` metres across: up to 1 is a brazier's, more is a wreck's, with smoke.
void Flames(Site& site, vec3 position, float size);
/// About 5 m high.
void Tree(Site& site, Color leaves);
/// Along x, centred.
void Railings(Site& site, float length, float height = 1.1f);
void Sandbags(Site& site, float length, int courses);
/// A sagging cable between two points, with coloured bulbs if any are given.
void Cable(Site& site, vec3 from, vec3 to, float sag, const std::vector<Color>& bulbs = {});

/// A flat, ragged patch on the ground: a puddle, a repair, a burn.
void Blot(Site& site, vec3 center, vec2 radii, Paint middle, Paint rim);

Prop TrafficCone();
Prop Dustbin();
Prop Carton();

}  // namespace baker::streets
