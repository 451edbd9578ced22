/*
 * Collects the recipes of every group into one cookbook, passing the same book to each group's
 * function in turn. The order of the calls matters, as later groups can depend on what earlier
 * ones put in the book.
 */
#include "recipes/all_recipes.h"

#include "recipes/art/recipes.h"
#include "recipes/cast/effects/recipes.h"
#include "recipes/cast/gear/recipes.h"
#include "recipes/cast/runner/recipes.h"
#include "recipes/cast/zombies/recipes.h"
#include "recipes/lettering/recipes.h"
#include "recipes/music/recipes.h"
#include "recipes/posters/recipes.h"
#include "recipes/sounds/recipes.h"
#include "recipes/stages/recipes.h"
#include "recipes/streets/night_city/recipes.h"
#include "recipes/streets/parts/recipes.h"
#include "recipes/streets/places/recipes.h"
#include "recipes/streets/tutorial/recipes.h"

namespace baker {

Cookbook AllRecipes(const std::string& content) {
    Cookbook book;
    AddMusicRecipes(book);  // first, because it takes longest
    AddSoundRecipes(book);
    streets::AddStreetLifeRecipes(book);
    streets::AddNightCityRecipes(book);
    streets::AddPlaceRecipes(book);
    streets::AddTutorialRecipes(book);
    cast::AddRunnerRecipes(book);
    cast::AddGearRecipes(book);
    cast::AddZombieRecipes(book);
    cast::AddEffectRecipes(book);
    stages::AddStageRecipes(book);
    posters::AddPosterRecipes(book);
    // A new group that registers sprite makers belongs above the art step. `AddArtRecipes` reads
    // the makers once, when it is called, so later ones would reach no atlas.
    AddLetteringRecipes(book);
    // Last, because the atlases take in the sprites that the recipes above generate.
    AddArtRecipes(book, content);
    return book;
}

}  // namespace baker
