#include "recipes/streets/tutorial/recipes.h"

#include "recipes/streets/night_city/dressing.h"
#include "recipes/streets/night_city/recipes.h"
#include "recipes/streets/parts/obstacles.h"

// Every trigger starts the next lesson, so there are exactly six, and the corners have none. The game stops the runner
// about 1.5 m past a trigger. Pieces without weight are laid in the order of their kinds: street, left, right.
namespace baker::streets {
namespace {

using namespace night_city;
using enum Piece::Kind;

constexpr float TO_WALL = 10;    // from its lesson's trigger
constexpr float TO_HURDLE = 5;   // the top of the jump
constexpr float TO_TARGET = 12;  // within the pistol's range, once the zombie has come a few steps
constexpr float TO_BLAST = 24;

Trigger Lesson(float z) { return {z, "tutorial"}; }

std::function<void(Site&)> Landmarks(std::vector<std::pair<float, void (*)(Site&)>> landmarks) {
    return [=](Site& site) {
        for (const auto& [z, draw] : landmarks) {
            const auto place = site.at({0, 0, z});
            draw(site);
        }
    };
}

/// Left, right and jump, and then one more of each kind of obstacle to try alone.
Piece FootworkStreet() {
    constexpr float LEFT = 2, RIGHT = 26, JUMP = 50;
    return {.name = "footwork",
            .length = 132,
            .weight = 0,
            .hazards = {{StalledVan({.body = 0xc87830, .lightsOn = true}), MIDDLE_LANE, LEFT + TO_WALL + 2},
                        {Hoarding(), LEFT_LANE, RIGHT + TO_WALL},
                        {Trestle(), ALL_LANES, JUMP + TO_HURDLE},
                        {BurningWreck(), MIDDLE_LANE, 98},
                        {SandbagWall(), ALL_LANES, 120}},
            .dress = Landmarks({{42, Lanterns}, {78, Cinema}, {120, QuarantineGantry}}),
            .zombies = 0,
            .triggers = {Lesson(LEFT), Lesson(RIGHT), Lesson(JUMP)}};
}

/// One shot, a reload, three zombies to try alone, and a crowd for the grenade.
Piece ShootingStreet() {
    constexpr float FIRE = 20, RELOAD = 42, GRENADE = 110, CROWD = GRENADE + TO_BLAST;
    return {.name = "finish",
            .kind = Finish,
            .length = 182,
            .dress = Landmarks({{36, Lanterns}, {92, RailwayBridge}, {146, QuarantineGantry}}),
            .spawns = {{{LaneX(1), FIRE + TO_TARGET}},
                       {{LaneX(0), 74}},
                       {{LaneX(2), 84}},
                       {{LaneX(1), 94}},
                       {{-1.8f, CROWD - 0.6f}},
                       {{0.2f, CROWD - 0.4f}},
                       {{1.9f, CROWD}},
                       {{-0.9f, CROWD + 0.8f}},
                       {{1, CROWD + 1}}},
            .triggers = {Lesson(FIRE), Lesson(RELOAD), Lesson(GRENADE)},
            .finishLine = 156};
}

}  // namespace

void AddTutorialRecipes(Cookbook& book) {
    Scenery scenery = NightCity();
    scenery.name = "Tutorial";
    scenery.scene = "scene_sectors_tutorial";
    // The runner's first stretch must be harmless: a resurrection can only put him on a later one.
    scenery.pieces = {
        {.name = "start", .kind = Start, .length = 30, .dress = Landmarks({{20, QuarantineGantry}})},
        FootworkStreet(),
        {.name = "leftTurn", .kind = LeftTurn, .weight = 0, .zombies = 0},
        {.name = "rightTurn", .kind = RightTurn, .weight = 0, .zombies = 0},
        ShootingStreet(),
    };
    AddScenery(book, scenery);
}

}  // namespace baker::streets
