#include "recipes/streets/places/recipes.h"

#include "kit/model/camera.h"
#include "recipes/streets/layout/construction.h"
#include "recipes/streets/night_city/recipes.h"
#include "recipes/streets/places/places.h"

namespace baker::streets {
namespace {

/// The first three pieces end to end, as the runner sees them.
void BakePicture(Oven& oven, const Scenery& scenery) {
    Mesh street(SCENERY);
    float z = 0;
    for (const size_t index : {2, 1, 3}) {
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
    SavePicture(oven, "textures/levels/" + scenery.name, Render(street, camera));
}

}  // namespace

void AddPlaceRecipes(Cookbook& book) {
    std::vector<Scenery> sceneries{DayCity(), Overpass(), Park(), Sewer(), Roofs(), NightRoad(), Dump()};
    for (const Scenery& scenery : sceneries) AddScenery(book, scenery);

    sceneries.push_back(NightCity());
    for (const Scenery& scenery : sceneries) {
        book.add("levels/" + scenery.name, [scenery](Oven& oven) { BakePicture(oven, scenery); });
    }
}

}  // namespace baker::streets
