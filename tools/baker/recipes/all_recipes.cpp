#include "recipes/all_recipes.h"

#include "recipes/art/recipes.h"

namespace baker {

Cookbook AllRecipes(const std::string& content) {
    Cookbook book;
    // Last, because the atlases take in the sprites that the recipes above generate.
    AddArtRecipes(book, content);
    return book;
}

}  // namespace baker
