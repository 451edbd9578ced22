/*
 * Registers two recipes: one bakes the zombies with their hats, materials, icons and loose pieces,
 * the other bakes the clips for both builds. Models and clips are saved apart.
 */
#include "recipes/cast/zombies/recipes.h"

#include "kit/model/gltf.h"
#include "recipes/cast/studio/icon.h"
#include "recipes/cast/zombies/zombie.h"

namespace baker::cast {
namespace {

void BakeZombie(Oven& oven, const Zombie& zombie) {
    // Kept in a variable because the icon below needs the same model with its head on.
    Model model = ZombieModel(zombie, true);
    SaveModel(oven, "models/zombies/" + zombie.id, model);
    SaveModel(oven, "models/zombies/headless/" + zombie.id, ZombieModel(zombie, false));
    SaveModel(oven, "models/zombies/hats/" + zombie.id, zombie.hat);
    SavePaletteMaterial(oven, "Zombies/" + zombie.id, zombie.palette, {&Palette::eyes}, 0x1c3010);
    // The icon shows frame 0 of the first clip for this build, so the order of the clips decides
    // the pose.
    SaveIcon(oven, "zombies/" + zombie.id, model.flatten(ZombieMoves(zombie.isFat).clips.front().poseAt(0)),
             {0.3f, 0.1f, 1});
}

}  // namespace

void AddZombieRecipes(Cookbook& book) {
    book.add("cast/zombies", [](Oven& oven) {
        for (const Zombie& zombie : Zombies()) BakeZombie(oven, zombie);
        for (const auto& [id, mesh] : ZombiePieces()) SaveModel(oven, "models/zombies/pieces/" + id, mesh);
        // The frozen palette derives from the first zombie in the list.
        SavePaletteMaterial(oven, "Zombies/frozen", Frozen(Zombies().front().palette), {}, 0x6090b0);
    });
    book.add("cast/zombieMoves", [](Oven& oven) {
        SaveModel(oven, "models/zombies/moves", ZombieMoves(false));
        SaveModel(oven, "models/zombies/fatMoves", ZombieMoves(true));
    });
}

}  // namespace baker::cast
