/*
 * Registers the sceneries and, for each, three pictures of a street. A picture joins three pieces
 * into one mesh, renders it through the scenery's own fog and saves it under a path made from the
 * scenery's name.
 */
#include "recipes/streets/places/recipes.h"

#include <array>

#include "kit/model/camera.h"
#include "recipes/streets/layout/construction.h"
#include "recipes/streets/night_city/recipes.h"
#include "recipes/streets/places/places.h"

namespace baker::streets {
namespace {

/// Three streets end to end, as the runner sees them. A scenery's levels take turns with its pictures, so that the
/// cards on the map differ.
constexpr std::array<std::array<size_t, 3>, 3> PICTURED_STREETS{{{2, 1, 3}, {5, 4, 6}, {1, 7, 8}}};

void BakePicture(Oven& oven, const Scenery& scenery, const std::array<size_t, 3>& streets, const std::string& path) {
    Mesh street(SCENERY);
    float z = 0;
    // Each piece starts where the last one ended: after lengths of 36 and 30 the third stands at
    // 66. The indices go up to 8, so a scenery needs at least nine pieces.
    for (const size_t index : streets) {
        const Piece& piece = scenery.pieces[index];
        street.add(LightAndDivide(BuildPiece(scenery, piece, Plan(scenery, piece)), scenery.lighting, {}).flatten(),
                   {0, 0, z});
        z += piece.length;
    }
    const Atmosphere& air = scenery.atmosphere;
    const Camera camera{.width = 768,
                        .height = 468,
                        .eye = {-1.5f, 2.4f, 1},
                        .target = {0, 3, 20},
                        .fieldOfView = 52,
                        .background = air.fog,
                        .fog = air.fog,
                        .fogRange = {air.fogStart, air.fogEnd},
                        .samples = 2};
    SavePicture(oven, path, Render(street, camera));
}

}  // namespace

void AddPlaceRecipes(Cookbook& book) {
    std::vector<Scenery> sceneries{DayCity(), Overpass(), Park(), Sewer(), Roofs(), NightRoad(), Dump()};
    for (const Scenery& scenery : sceneries) AddScenery(book, scenery);

    // Added after the first loop, so the night city gets pictures here but is not passed to
    // AddScenery.
    sceneries.push_back(NightCity());
    for (const Scenery& scenery : sceneries) {
        for (size_t i = 0; i < PICTURED_STREETS.size(); ++i) {
            const std::string path = "textures/levels/" + scenery.name + (i ? fmt::format("_{}", i + 1) : "");
            // Captures by value, because the list and the loop variables are gone once this
            // function returns.
            book.add("levels/" + scenery.name + (i ? fmt::format("_{}", i + 1) : ""),
                     [scenery, i, path](Oven& oven) { BakePicture(oven, scenery, PICTURED_STREETS[i], path); });
        }
    }
}

}  // namespace baker::streets
