/*
 * Holds the night city as data: its sky, the list of its pieces with their hazards, and the
 * Scenery that ties both to the dressing of the streets. At and Zebras do not draw at once but
 * return functions, which the pieces carry along and which draw when they are given a Site.
 * AddNightCityRecipes passes the finished scenery on to AddScenery.
 */
#include "recipes/streets/night_city/recipes.h"

#include "recipes/streets/night_city/dressing.h"
#include "recipes/streets/parts/furniture.h"
#include "recipes/streets/parts/obstacles.h"
#include "recipes/streets/parts/sky.h"

namespace baker::streets {
namespace {

using namespace night_city;
using enum Piece::Kind;
using enum Vehicle::Livery;

// Used both for the sky and for the fog of the atmosphere, so that distant streets fade into the
// same colour as the horizon. Changing one without the other would show an edge there.
constexpr Color FOG = 0x26325e;

Mesh NightSky() {
    Sky sky(FOG, {{7, 0x2b3868}, {16, 0x1e2852}, {35, 0x10163a}, {90, 0x080c22}});
    sky.stars(120).disc({3, 8.8f}, 1.5f, 0xf0f0d8, 6).clouds(9, 12, 22, 0x46528a);
    return sky.skyline(4, 8.5f, 0x1c254c, 0xffd27a).mesh();
}

// Copies z and the function pointer into the result, which outlives this call. The scope needs its
// name: an unnamed one would end before draw runs. At(18, Wires) thus hangs the wires in the
// middle of a piece 36 long.
std::function<void(Site&)> At(float z, void (*draw)(Site&)) {
    return [=](Site& site) {
        const auto place = site.at({0, 0, z});
        draw(site);
    };
}

/// Zebra crossings on the arms that point out at these bearings.
std::function<void(Site&)> Zebras(std::vector<float> bearings) {
    return [=](Site& site) {
        for (const float bearing : bearings) {
            // The scope ends with each pass, so the bearings do not add up: 180 and 270 are both
            // measured from the piece's own direction.
            const auto arm = site.at(vec3(0), {0, bearing, 0});
            Zebra(site, TARMAC, TARMAC.halfWidth + 1.4f);
        }
    };
}

void Wires(Site& site) {
    // The ends at 7.5 lie half a unit behind the building line, so the wires also reach houses
    // that are set back.
    Cable(site, {-7.5f, 8, -2}, {7.5f, 8.6f, 2}, 0.9f);
    Cable(site, {-7.5f, 8.8f, 3}, {7.5f, 7.8f, -1}, 1.2f);
}

void PatrolCar(Site& site) {
    QuarantineGantry(site);
    // Keeps other things out of the car's place. The position counts from the gantry, so with the
    // 17 given in the start piece the car stands at z = 13.5.
    site.reserve(Area::Around({-4.55f, -3.5f}, {2, 4.6f}));
    const auto parked = site.at({-4.55f, 0.08f, -3.5f}, {0, 170, 4});
    Car(site, {.livery = Police, .lightsOn = true});
}

// Fields left out keep the defaults of Piece, and those given must follow the order in which Piece
// declares them. A hazard is an obstacle, the lanes it blocks and its distance along the piece,
// which must fit the length: "wrecks" is 36 long to hold hazards at 9 and 27. The zebra bearings
// follow the arms of a piece, with 180 for the one it is entered by, 270 for left and 90 for
// right. Names have to differ from each other and from those of the props, as all go into one
// table.
std::vector<Piece> Pieces() {
    const Obstacle ambulance = StalledVan({.livery = Ambulance, .lightsOn = true});
    const Obstacle van = StalledVan({.body = 0xc87830, .lightsOn = true});
    const Obstacle bus = CrashedBus({.body = 0xc8882c, .lightsOn = true});
    return {
        {.name = "start", .kind = Start, .length = 30, .dress = At(17, PatrolCar)},
        {.name = "avenue", .dress = At(15, Lanterns), .zombies = 7, .props = 4},
        {.name = "cinema", .hazards = {{van, LEFT_LANE, 15}}, .dress = At(25, Cinema)},
        {.name = "roadblock",
         .hazards = {{Hoarding("CLOSED"), LEFT_LANES, 8}, {Trestle(), RIGHT_LANES, 22}},
         .dress = At(15, Wires)},
        {.name = "wrecks", .length = 36, .hazards = {{BurningWreck(), RIGHT_LANE, 9}, {ambulance, MIDDLE_LANE, 27}}},
        {.name = "roadworks",
         .hazards = {{Trench(), RIGHT_LANES, 15}, {ConcreteBarrier(), LEFT_LANE, 15}},
         .dress = At(8, Wires),
         .props = 4},
        {.name = "railway", .hazards = {{bus, RIGHT_LANES, 15}}, .dress = At(15, RailwayBridge), .zombies = 5},
        {.name = "spill",
         .length = 36,
         .hazards = {{BurningFuel(), LEFT_LANES, 9}, {Trench(), MIDDLE_LANE, 26}, {Hoarding(), RIGHT_LANE, 26}},
         .dress = At(18, Wires)},
        {.name = "checkpoint",
         .hazards = {{SandbagWall(), LEFT_LANE, 15}, {Trestle(), MIDDLE_LANE, 15}, {SandbagWall(), RIGHT_LANE, 15}},
         .dress = At(15, QuarantineGantry)},
        {.name = "leftTurn", .kind = LeftTurn, .weight = 0.7f, .dress = Zebras({180, 270}), .zombies = 4, .props = 2},
        {.name = "rightTurn", .kind = RightTurn, .weight = 0.7f, .dress = Zebras({180, 90}), .zombies = 4, .props = 2},
        {.name = "tJunction", .kind = TJunction, .weight = 0.6f, .dress = Zebras({90, 180, 270}), .zombies = 3},
        {.name = "crossroads", .kind = Crossroads, .weight = 0.6f, .dress = Zebras({0, 90, 180, 270}), .zombies = 4},
        {.name = "finish", .kind = Finish, .length = 32},
    };
}

}  // namespace

Scenery NightCity() {
    // The name becomes part of the model and template paths, as in "Sectors/City_Night", so
    // renaming the scenery moves both. The widths come from the constants that the dressing uses,
    // which keeps the floor and the drawn walls in step.
    return {.name = "City_Night",
            .scene = "scene_sectors_loc1",
            .roadHalfWidth = TARMAC.halfWidth,
            .floorHalfWidth = BUILDING_LINE,
            .lighting = {.sky = 0x6474b4, .ground = 0x343a60, .sun = 0x20284a, .toSun = {0.35f, 0.8f, -0.5f}},
            .atmosphere = {.fog = FOG, .ambientSky = 0x98a4d0, .ambientGround = 0x585c80, .sun = 0x485070},
            .sky = NightSky,
            .dressing = Streets(),
            .door = RollerDoor(),
            .props = {TrafficCone(), Dustbin(), Carton()},
            .pieces = Pieces()};
}

void AddNightCityRecipes(Cookbook& book) { AddScenery(book, NightCity()); }

}  // namespace baker::streets
