#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "bakery/oven.h"

namespace baker {

class Atlas;

/// One unit of baking. Recipes run side by side in any order, so they share code but neither state nor outputs.
struct Recipe {
    std::string name;
    std::function<void(Oven&)> bake;
    std::vector<std::string> sourceFiles;  // a change in their folders, or in folders those include, bakes it again
};

/// Adds generated pictures to an atlas, beside those drawn in its SVG folder.
struct SpriteMaker {
    std::string atlas;
    std::function<void(Oven&, Atlas&)> make;
    std::string sourceFile;
};

/// The list of all that is baked. Each folder under recipes/ adds its own in one function.
class Cookbook {
public:
    void add(Recipe recipe);
    void add(std::string name, std::function<void(Oven&)> bake,
             std::source_location caller = std::source_location::current());
    void addSprites(std::string atlas, std::function<void(Oven&, Atlas&)> make,
                    std::source_location caller = std::source_location::current());

    const std::vector<Recipe>& recipes() const { return m_recipes; }
    const std::vector<SpriteMaker>& spriteMakers() const { return m_spriteMakers; }

private:
    std::vector<Recipe> m_recipes;
    std::vector<SpriteMaker> m_spriteMakers;
};

}  // namespace baker
