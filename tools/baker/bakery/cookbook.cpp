/*
 * Collects recipes and sprite makers, taking the caller's file as their source where none is
 * listed.
 */
#include "bakery/cookbook.h"

#include <algorithm>

namespace baker {

void Cookbook::add(Recipe recipe) {
    // Names must be unique because the ledger and the report in `Bake` are keyed by them.
    if (std::ranges::count(m_recipes, recipe.name, &Recipe::name)) Fail("two recipes are named {}", recipe.name);
    m_recipes.push_back(std::move(recipe));
}

void Cookbook::add(std::string name, std::function<void(Oven&)> bake, std::source_location caller) {
    add({std::move(name), std::move(bake), {caller.file_name()}});
}

void Cookbook::addSprites(std::string atlas, std::function<void(Oven&, Atlas&)> make, std::source_location caller) {
    m_spriteMakers.push_back({std::move(atlas), std::move(make), caller.file_name()});
}

}  // namespace baker
