/*
 * Registers two recipes that save the gear as models and draw icons for all but the ammunition.
 * Weapons and supplies share one space of icon names, so their ids must differ; pickups have a
 * prefix of their own.
 */
#include "recipes/cast/gear/recipes.h"

#include "kit/model/gltf.h"
#include "recipes/cast/gear/gear.h"
#include "recipes/cast/studio/icon.h"

namespace baker::cast {
namespace {

void BakeWeapons(Oven& oven) {
    for (const auto& [id, model] : Weapons()) {
        SaveModel(oven, "models/weapons/" + id, model);
        // The tilt lifts the muzzle by 22 degrees in the picture alone.
        SaveIcon(oven, id, Mesh().add(model.flatten(), vec3(0), {-22, 0, 0}), {1, 0.25f, 0.3f});
    }
    for (const auto& [id, mesh] : Ammunition()) SaveModel(oven, "models/ammo/" + id, mesh);
}

void BakeItems(Oven& oven) {
    for (const auto& [id, mesh] : Supplies()) {
        SaveModel(oven, "models/items/" + id, mesh);
        SaveIcon(oven, id, mesh, id == "laserSight" ? vec3(1, 0.4f, 0.8f) : vec3(0.5f, 0.4f, 1));
    }
    for (const auto& [id, mesh] : Pickups()) {
        SaveModel(oven, "models/pickups/" + id, mesh);
        SaveIcon(oven, "pickups/" + id, mesh);
    }
}

}  // namespace

void AddGearRecipes(Cookbook& book) {
    book.add("cast/weapons", BakeWeapons);
    book.add("cast/items", BakeItems);
}

}  // namespace baker::cast
