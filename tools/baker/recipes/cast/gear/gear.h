#pragma once

#include "kit/model/model.h"

namespace baker::cast {

struct Weapon {
    std::string id;
    Model model;  // the grip is at the origin and the barrel along +z
};

struct Item {
    std::string id;
    Mesh mesh;
};

/// The starting pistol comes first.
std::vector<Weapon> Weapons();
/// What weapons drop and fire: clips, shells, the stake and the launcher's grenade.
std::vector<Item> Ammunition();
/// What the shop sells beside weapons and clothes, each around its own centre.
std::vector<Item> Supplies();
/// What lies in the street, each standing over its origin.
std::vector<Item> Pickups();

Mesh Stake();

}  // namespace baker::cast
