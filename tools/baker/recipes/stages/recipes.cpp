/*
 * Registers two recipes. The models are built inside the lambdas, when a recipe runs with its
 * oven, and not while the book is being filled.
 */
#include "recipes/stages/recipes.h"

#include "kit/model/gltf.h"
#include "recipes/stages/stages.h"

namespace baker::stages {

void AddStageRecipes(Cookbook& book) {
    book.add("stages/showroom", [](Oven& oven) {
        SaveModel(oven, "models/stages/podium", Podium());
        SaveModel(oven, "models/stages/spotlight", Spotlight());
    });
    book.add("stages/reward", [](Oven& oven) {
        SaveModel(oven, "models/stages/alley", Alley());
        SaveModel(oven, "models/stages/dumpster", Dumpster());
    });
}

}  // namespace baker::stages
