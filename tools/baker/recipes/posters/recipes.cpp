/*
 * Bakes pictures of the cast posed inside drawings, and views cut from the map. Title, Comic and
 * Offers list posters as plain data; BakePosters loads the sheet's SVG, and for each figure Draw
 * has Posed build the mesh, renders it and puts it between the drawing's layers. Names tie it all
 * together: a poster's has to match symbols in the SVG, and a figure's the lists of the cast, or
 * the recipe ends in an exception.
 */
#include "recipes/posters/recipes.h"

#include <algorithm>
#include <stdexcept>

#include "kit/image/svg.h"
#include "kit/model/camera.h"
#include "recipes/cast/runner/runner.h"
#include "recipes/cast/zombies/zombie.h"

namespace baker::posters {
namespace {

// Turns the drawing's units into pixels, so it has to agree with the scale at which the sheets are
// loaded.
constexpr float SCALE = 2;        // the sheets' data-scale
constexpr float MAP_SCALE = 1.5;  // and the map's
constexpr const char* RUNNER = "runner";

/// One of the cast in one frame of a clip. Lengths are in the drawing's units.
struct Figure {
    int layer;  // of the drawing, on which it stands
    std::string who;
    std::string clip;
    float frame;
    vec3 from;
    // The figure is drawn in a square with size as its side; centerX is the square's middle and
    // top its upper edge.
    float centerX, top, size;
    std::string suit = "default";  // the runner's gear
    std::string weapon = "oldMag";
};

/// Its drawing is the symbols "<name>_0", "<name>_1" and on, from the back to the front.
struct Poster {
    std::string name;
    std::vector<Figure> figures;
};

// Returns a copy, so the result stays valid when the list was a temporary. The first match counts,
// and an unknown clip, suit, weapon or zombie throws.
template <class T>
T Named(const std::vector<T>& all, std::string T::*key, const std::string& name) {
    const auto found = std::ranges::find(all, name, key);
    if (found == all.end()) throw std::runtime_error("the cast has no " + name);
    return *found;
}

Mesh Posed(const Figure& figure) {
    const auto pose = [&](const Model& moves) {
        return Named(moves.clips, &Clip::name, figure.clip).poseAt(figure.frame);
    };
    if (figure.who == RUNNER) {
        const Model runner =
            cast::DressedRunner(Named(cast::Suits(), &cast::Suit::id, figure.suit),
                                Named(cast::Weapons(), &cast::Weapon::id, figure.weapon).model.flatten());
        return runner.flatten(pose(runner));
    }
    const cast::Zombie zombie = Named(cast::Zombies(), &cast::Zombie::id, figure.who);
    // A zombie's clips come from a model of their own, chosen by build, and the pose is then
    // applied to the zombie's model. The runner's model has its clips in itself.
    const Model moves = cast::ZombieMoves(zombie.isFat);
    return cast::ZombieModel(zombie, true).flatten(pose(moves));
}

void Draw(Image& picture, const Figure& figure) {
    const Mesh mesh = Posed(figure);
    // The title's runner, of size 440 at 755 and 215, becomes 880 pixels wide, with its left edge
    // at 1510 - 440 = 1070 and its top at 430. Its outline would be 2 + 4.4, so the limit of 6
    // applies.
    const int size = static_cast<int>(figure.size * SCALE);
    const Camera camera = Camera{.width = size, .height = size, .samples = 2}.frame(mesh, figure.from, 0.03f);
    picture.draw(Render(mesh, camera).outlined(std::min(2 + size / 200.0f, 6.0f), 0x101216),
                 static_cast<int>(figure.centerX * SCALE) - size / 2, static_cast<int>(figure.top * SCALE));
}

void BakePosters(Oven& oven, const std::string& sheet, const std::vector<Poster>& posters) {
    const std::map<std::string, Image> layers = LoadSvg(oven, "art/posters/" + sheet + ".svg");
    for (const Poster& poster : posters) {
        const auto layerName = [&](int layer) { return poster.name + "_" + std::to_string(layer); };
        // Layer 0 serves as the canvas, so the loop does not draw it again but still adds its
        // figures.
        Image picture = layers.at(layerName(0));
        // Figures come right after their own layer, so that the next one covers them. The loop
        // ends at the first missing number, so layers have to be numbered without gaps, and a
        // figure is drawn only if its layer exists.
        for (int layer = 0; layers.contains(layerName(layer)); ++layer) {
            if (layer > 0) picture.draw(layers.at(layerName(layer)), 0, 0);
            for (const Figure& figure : poster.figures) {
                if (figure.layer == layer) Draw(picture, figure);
            }
        }
        SavePicture(oven, "textures/" + sheet + "/" + poster.name, picture);
    }
}

std::vector<Poster> Title() {
    return {{"backdrop",
             {{0, "waitress", "walkReach", 4, {-0.3f, 0, 1}, 512, 385, 140},
              {0, "patrolman", "walkLimp", 9, {0.2f, 0, 1}, 885, 360, 160},
              {0, "tourist", "walkWaddle", 5, {0, 0, 1}, 975, 335, 195},
              {0, "roadworker", "walkStalk", 3, {-0.4f, 0, 1}, 680, 385, 130},
              {1, "cook", "walkReach", 8, {0.5f, 0, 1}, 595, 335, 250},
              {1, "punk", "attackSwipe", 4, {-0.5f, 0, 1}, 930, 340, 270},
              {2, RUNNER, "run", 4, {-0.55f, -0.05f, 1}, 755, 215, 440}}}};
}

std::vector<Poster> Comic() {
    // A poster without figures is just its layers put together. Where figures share a layer the
    // later one lies on top, as the runner does over the punk.
    return {
        {"sirens", {}},
        {"radio", {}},
        {"horde",
         {{0, "waitress", "walkReach", 4, {0.4f, 0, 1}, 45, 62, 260},
          {0, "cook", "walkReach", 8, {-0.4f, 0, 1}, 250, 40, 300},
          {1, "clerk", "attackSwipe", 3, {0.15f, 0.05f, 1}, 140, 60, 400}}},
        {"hero", {{0, RUNNER, "idle", 0, {-0.35f, 0.05f, 1}, 150, 62, 430}}},
        {"fight",
         {{0, "punk", "deathBack", 6, {-1, 0, 0.7f}, 225, 85, 180}, {0, RUNNER, "run", 4, {1, 0, 0.35f}, 70, 80, 215}}},
        {"escape",
         {{0, "roadworker", "walkStalk", 3, {0.6f, 0, 1}, 40, 110, 120},
          {0, "tourist", "walkReach", 5, {0.6f, 0, 1}, 92, 88, 145},
          {0, "patrolman", "walkReach", 9, {0.6f, 0, 1}, 148, 112, 115},
          {1, RUNNER, "jumpNoTarget", 7, {0.8f, -0.1f, 1}, 222, 36, 220}}},
    };
}

/// Each offer has a wide picture for its card and a tall one for the shop, and shows only gear that it gives.
std::vector<Poster> Offers() {
    std::vector<Poster> posters;
    // One call gives two posters in the same pose, so the sheet needs symbols for both, such as
    // offer_survivor_0 and offer_survivor_tile_0.
    const auto add = [&](const std::string& id, const std::string& suit, const std::string& weapon) {
        posters.push_back({id, {{0, RUNNER, "run", 4, {0.7f, 0, 1}, 150, 14, 256, suit, weapon}}});
        posters.push_back({id + "_tile", {{0, RUNNER, "run", 4, {0.7f, 0, 1}, 158, 52, 280, suit, weapon}}});
    };
    add("offer_survivor", "additionalHealth", "sawnOff");
    add("offer_outlaw", "quickReload", "peacemaker");
    add("offer_science", "default", "frostbite");
    add("offer_demolition", "megaHealth", "thumper");
    add("pack_premium", "default", "oldMag");
    add("subs_premium", "default", "oldMag");
    return posters;
}

void BakeMapViews(Oven& oven) {
    constexpr int WIDTH = 930, HEIGHT = 315;
    const Image map = LoadSvg(oven, "art/pictures/textures/map/city.svg").at("city");
    const auto view = [&](int x, int y, int zoomOut) {
        // The corner is in the drawing's units, but the width and height are in pixels. With a
        // zoomOut of 2, the view at 790, 480 cuts 1860 by 630 pixels from 1185, 720 and shrinks
        // them to 930 by 315, the size of the other views.
        const Rect area{static_cast<int>(x * MAP_SCALE), static_cast<int>(y * MAP_SCALE), WIDTH * zoomOut,
                        HEIGHT * zoomOut};
        return map.cropped(area).shrunk(zoomOut);
    };
    SavePicture(oven, "textures/map/overpass", view(790, 50, 1));
    SavePicture(oven, "textures/map/park", view(1400, 55, 1));
    SavePicture(oven, "textures/map/heights", view(1350, 770, 1));
    SavePicture(oven, "textures/map/dump", view(330, 915, 1));
    SavePicture(oven, "textures/map/all", view(790, 480, 2));
}

}  // namespace

void AddPosterRecipes(Cookbook& book) {
    book.add("posters/title", [](Oven& oven) { BakePosters(oven, "title", Title()); });
    book.add("posters/comic", [](Oven& oven) { BakePosters(oven, "comic", Comic()); });
    book.add("posters/offers", [](Oven& oven) { BakePosters(oven, "offers", Offers()); });
    book.add("posters/map", BakeMapViews);
}

}  // namespace baker::posters
