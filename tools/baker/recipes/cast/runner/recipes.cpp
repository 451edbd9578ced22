/*
 * Registers three recipes that bake the runner model, the suits and the fun items into the oven
 * they are given.
 */
#include "recipes/cast/runner/recipes.h"

#include "kit/model/gltf.h"
#include "recipes/cast/gear/gear.h"
#include "recipes/cast/runner/runner.h"
#include "recipes/cast/studio/icon.h"

namespace baker::cast {
namespace {

void SaveParts(Oven& oven, const std::vector<WornPart>& parts) {
    for (const WornPart& part : parts) SaveModel(oven, "models/worn/" + part.name, part.mesh);
}

void BakeSuit(Oven& oven, const Suit& suit) {
    SavePaletteMaterial(oven, "Suits/" + suit.id, suit.palette, suit.glowing, 0x1c2028);
    SaveParts(oven, suit.parts);
    // The icon needs at least one weapon and one clip: it shows both hands armed at frame 0 of the
    // first clip.
    const Model model = DressedRunner(suit, Weapons().front().model.flatten());
    SaveIcon(oven, suit.id, model.flatten(model.clips.front().poseAt(0)), {-0.3f, 0.25f, 1});
}

void BakeFunItem(Oven& oven, const FunItem& item) {
    SaveParts(oven, item.parts);
    Mesh display;
    vec3 place(0);
    for (const WornPart& part : item.parts) {
        display.add(part.mesh, place);
        // Shifts each further part, so that the two bracelets of a pair lie 0.2 apart instead of
        // covering each other.
        place += vec3(0.2f, -0.12f, 0.12f);
    }
    SaveIcon(oven, item.id, display);
}

}  // namespace

void AddRunnerRecipes(Cookbook& book) {
    book.add("cast/runner", [](Oven& oven) { SaveModel(oven, "models/runner", Runner(Suits().front())); });
    book.add("cast/suits", [](Oven& oven) {
        for (const Suit& suit : Suits()) BakeSuit(oven, suit);
    });
    book.add("cast/funItems", [](Oven& oven) {
        for (const FunItem& item : FunItems()) BakeFunItem(oven, item);
    });
}

}  // namespace baker::cast
