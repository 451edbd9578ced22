#include "recipes/all_recipes.h"

#include "recipes/art/recipes.h"
#include "recipes/cast/effects/recipes.h"
#include "recipes/cast/gear/gear.h"
#include "recipes/cast/runner/runner.h"
#include "recipes/cast/zombies/zombie.h"

namespace baker {

Cookbook AllRecipes(const std::string& content) {
    Cookbook book;
    AddRunnerRecipes(book);
    AddGearRecipes(book);
    AddZombieRecipes(book);
    AddEffectRecipes(book);
    // Last, because the atlases take in the sprites that the recipes above generate.
    AddArtRecipes(book, content);
    return book;
}

}  // namespace baker
