/*
 * Builds the forest highway at night, with its filling station, ditched car and roadhouse.
 * NightRoad() gives the road, verge and forest to DressingOf and the obstacles and landmarks to
 * PiecesOf, and the functions above it do the drawing when those are called. Lit things are made
 * in layers: a glowing surface, often a halo around it, and a lamp that lights what is near.
 * Scopes from site.at decide which frame a position belongs to, so several functions close one
 * early or open one last.
 */
#include "recipes/streets/parts/furniture.h"
#include "recipes/streets/parts/obstacles.h"
#include "recipes/streets/parts/roads.h"
#include "recipes/streets/parts/signs.h"
#include "recipes/streets/parts/sky.h"
#include "recipes/streets/places/landscape.h"
#include "recipes/streets/places/places.h"

namespace baker::streets {
namespace {

constexpr Tarmac HIGHWAY{.halfWidth = 4, .surface = 0x585c64, .lines = 0xe0cc80};
// FOG colours the sky's base as well as the air, so the two have to change together for the forest
// to fade into the horizon.
constexpr Color FOG = 0x1c3440, NEEDLES = 0x38685c, TIMBER = 0x6c5844, HEADLIGHT = 0xfff0c8;

Mesh MoonlitSky() {
    Sky sky(FOG, {{9, 0x28485c}, {22, 0x14283c}, {90, 0x060c1c}});
    sky.stars(260).disc({-3, 14}, 3.2f, 0xf0f8f0, 10).clouds(6, 12, 20, 0x38586c);
    return sky.ridge(4, 9, 0x162c38, 26).mesh();
}

void Pine(Site& site) {
    // One scale for the whole tree keeps its proportions. The tip is at 8.2 m before scaling, so
    // trees come out about 7 to 10.7 m high.
    const auto grown = site.at(vec3(0), vec3(0), vec3(site.dice.between(0.85f, 1.3f)));
    site.paint(TIMBER).cylinder(vec3(0), {0, 1.2f, 0}, 0.22f, 4, TOP | BOTTOM);
    site.paint(site.dice.vary(NEEDLES, 0.2f));
    // Each cone is 3.4 m high and starts 2 m above the last, so they overlap by 1.4 m. The lowest
    // starts at 0.8 m and hides the top of the trunk at 1.2.
    for (const float tier : {0.0f, 1.0f, 2.0f})
        site.cone({0, 0.8f + tier * 2, 0}, {0, 4.2f + tier * 2, 0}, 2.1f - tier * 0.5f, 0, 6, TOP | BOTTOM);
}

void Forest(Site& site, const Area& area) {
    site.pave(area, 0, 0x485c48, 3.5f, 0.12f);
    // The widest branches reach 2.1 * 1.3 = 2.73 m, so a margin of 3 m keeps even the largest tree
    // off the road. It applies where the area starts beyond the road, and the ground is paved
    // right up to the edge all the same.
    const vec2 clear(area.low.x > 0 ? 3 : 0, area.low.y > 0 ? 3 : 0);
    Scatter(site, {area.low + clear, area.high}, 4.2f, Pine);
}

void Verge(Site& site, float length) {
    // A stretch of 30 m gets 6 posts, the first at z = 1.5.
    Along(site, HIGHWAY.halfWidth + 0.3f, length, 5, [](Site& post) {
        post.paint(0xd8d8d0).box({0, 0.45f, 0}, {0.12f, 0.9f, 0.12f}, BOTTOM);
        post.paint(Glowing(0xff5038)).box({0, 0.74f, 0}, vec3(0.15f), BOTTOM);
    });
    // A stretch of 30 m gets one pole, at z = 9, and so does a shorter one. Negative z points at
    // the road here, so the lamp head hangs 1 m towards it and its light falls further in, at
    // about x = 2.9.
    Along(site, HIGHWAY.halfWidth + 1.4f, length, 30, [](Site& pole) {
        pole.paint(TIMBER).cylinder(vec3(0), {0, 7.5f, 0}, 0.14f, 5, BOTTOM).box({0, 6.9f, 0}, {0.12f, 0.14f, 2});
        pole.paint(Glowing(HEADLIGHT)).box({0, 5.9f, -1}, {0.3f, 0.12f, 0.5f});
        pole.halo({0, 5.7f, -1}, HEADLIGHT.withAlpha(0.5f), 3).lamp({0, 4, -2.5f}, HEADLIGHT * 0.9f, 9);
        pole.effect("Effects/Street/moths", {0, 5.4f, -1});
    });
    // Drawn outside the pole's scope, in road coordinates, at the height of the crossbar. It runs
    // from end to end at a fixed height, so the cables of neighbouring stretches meet.
    Cable(site, {HIGHWAY.halfWidth + 1.4f, 6.9f, 0}, {HIGHWAY.halfWidth + 1.4f, 6.9f, length}, 0.4f);
}

void FillingStation(Site& site) {
    // The scope holds for the whole station. The paving starts at x = 4.1, just off the road,
    // while the canopy reaches in to 3.7, with its lit ceiling 4.1 m up.
    const auto place = site.at({6.2f, 0, 0});
    site.paint(0x9c9c98).box({0, 0.06f, 0}, {4.2f, 0.12f, 9}, BOTTOM);
    site.paint(Glowing(0xc03830)).box({0, 4.6f, 0}, {5, 0.8f, 9.4f}, BOTTOM);
    site.paint(Glowing(0xf0f4e0))
        .box({0, 4.15f, 0}, {4.6f, 0.1f, 9}, TOP)
        .lamp({-1.5f, 3, 0}, Color(0xe8f8f0) * 1.5f, 10);
    BothWays(site, [&] {
        Signboard(site, "LAST GAS", {0, 4.6f, -4.73f}, {4.6f, 0.7f}, Glowing(0xc03830), Glowing(0xfff8e0));
        site.paint(0xd8d8d0).box({0, 2.1f, -3.4f}, {0.3f, 4.2f, 0.3f}, TOP | BOTTOM);
        site.paint(0xc84438).bevelBox({0, 0.9f, -1.6f}, {0.7f, 1.7f, 0.9f}, 0.1f, BOTTOM);
        // Slightly wider than the pump, so it shows 2 cm proud on both sides as one box instead of
        // two screens.
        site.paint(Glowing(0xd8f0e0)).box({0, 1.35f, -1.6f}, {0.74f, 0.35f, 0.6f});
    });
}

void DitchedCar(Site& site) {
    const auto ditch = site.at({-5, 0.1f, 0}, {0, 160, 9});
    Car(site, {.livery = Vehicle::Livery::Police, .lightsOn = true});
    // Still in the car's frame, where positive z is ahead of it. Turned by 160 degrees, 5 m ahead
    // comes to about x = -3.3 and z = -4.7, so the beam lights the road and not the ditch.
    site.lamp({0, 1, 5}, HEADLIGHT * 1.4f, 8);
}

Obstacle Logs(Obstacle::Kind kind, int courses) {
    // The logs span the width that is handed in, so one lane or the whole road will do. `kind` is
    // not derived from `courses`: the caller must match them, as with one log for a hurdle and
    // three for a wall.
    return {kind, 0.8f, [courses](Site& site, vec3 size) {
                for (int i = 0; i < courses; ++i) {
                    // Logs are 0.82 m thick but 0.74 m apart, so they sink into each other a
                    // little and no light shows between them.
                    const float y = 0.4f + 0.74f * float(i);
                    site.paint(site.dice.vary(TIMBER * 1.4f, 0.2f))
                        .cylinder({-size.x / 2, y, 0}, {size.x / 2, y, 0}, 0.41f, 7);
                }
                // The axis of the top log: 0.4 for one course, and 0.74 * 3 - 0.34 = 1.88 for
                // three.
                MarkObstacle(site, size, 0.74f * float(courses) - 0.34f);
            }};
}

/// An island of the filling station with its pump, on one lane.
Obstacle PumpIsland() {
    return {Obstacle::Kind::Wall, 3, [](Site& site, vec3 size) {
                site.paint(0x9c9c98).box({0, 0.1f, 0}, {size.x, 0.2f, size.z}, BOTTOM);
                site.paint(0xc84438).bevelBox({0, 1.1f, 0}, {0.9f, 1.8f, 1.2f}, 0.1f, BOTTOM);
                site.paint(Glowing(0xd8f0e0)).box({0, 1.55f, 0}, {0.94f, 0.4f, 0.8f});
                site.paint(0xd8d8d0).box({0, 2.6f, 0}, {0.3f, 1.2f, 0.3f}, BOTTOM);
                MarkObstacle(site, size, 0.5f);
            }};
}

/// A car that came the other way and stopped across the lane, its headlights full in the runner's eyes.
Obstacle Oncoming() {
    return {Obstacle::Kind::Wall, 4.4f, [](Site& site, vec3 size) {
                {
                    // A car faces positive z, the way the runner goes, until it is turned. The
                    // braces end the turn here, so that the halos and the lamp below can be placed
                    // on the runner's side at negative z.
                    const auto towardsTheRunner = site.at(vec3(0), {0, 180, 0});
                    Car(site, {.body = 0x3c6488, .lightsOn = true});
                }
                for (const float x : {-0.55f, 0.55f})
                    site.halo({x, 0.75f, -size.z / 2 - 0.3f}, HEADLIGHT.withAlpha(0.9f), 2.4f);
                site.lamp({0, 0.8f, -size.z / 2 - 3}, HEADLIGHT * 1.4f, 9);
                // Stays open to the end, so whatever belongs at road level has to come before it.
                const auto onTheRoof = site.at({0, 1.45f, 0});
                Stripes(site, {0, 0.3f, 0}, {1.5f, 0.3f});
                // Counted from the roof: 1.45 - 0.9 puts the stripes 0.55 m above the road.
                MarkObstacle(site, size, -0.9f);
            }};
}

void FuelPump(Site& site) {
    site.paint(0x9c9c98).box({0, 0.1f, 0}, {1.4f, 0.2f, 2.2f}, BOTTOM);
    site.paint(0xc84438).bevelBox({0, 1.05f, 0}, {0.8f, 1.7f, 1}, 0.1f, BOTTOM);
    site.paint(Glowing(0xd8f0e0)).box({0, 1.45f, 0}, {0.84f, 0.35f, 0.7f});
    site.paint(SOOT).tube({{0.42f, 1.2f, 0.3f}, {0.6f, 0.7f, 0.4f}, {0.45f, 0.3f, 0.5f}}, 0.04f, 4);
}

void MotelSign(Site& site) {
    // The sign is 3.2 m wide about x = 6.4, so it ends at 8, flush with the side of the safe
    // house.
    const auto pole = site.at({6.4f, 0, -0.5f});
    site.paint(0xd8d8d0).box({0, 1.5f, 0}, {0.3f, 3, 0.3f}, BOTTOM);
    site.paint(Glowing(0xc03830)).box({0, 3.6f, 0}, {3.2f, 1.3f, 0.3f});
    BothWays(site, [&] {
        Signboard(site, "MOTEL", {0, 3.6f, -0.17f}, {3, 1.1f}, Glowing(0xc03830), Glowing(0xfff8e0));
    });
    site.halo({0, 3.6f, -0.6f}, Color(0xff5038).withAlpha(0.5f), 4);
}

}  // namespace

Scenery NightRoad() {
    // One obstacle serves as hurdle, as barrier and in "logjam", because its log takes its length
    // from the lanes it is put on.
    const Obstacle trunk = Logs(Obstacle::Kind::Hurdle, 1);
    // The half width is given both to the scenery and to the landscape, and the two must agree or
    // the verge leaves the edge of the road. In "logjam" the log across the road must be jumped,
    // and 14 m later the wall leaves one lane on the left.
    return {.name = "NightRoad",
            .scene = "scene_sectors_loc7_night_road",
            .roadHalfWidth = HIGHWAY.halfWidth,
            .walled = false,
            .lighting = {.sky = 0x5c80a0, .ground = 0x304050, .sun = 0x385060, .toSun = {-0.3f, 0.7f, -0.5f}},
            .atmosphere = {.fog = FOG, .ambientSky = 0x90b0c8, .ambientGround = 0x506070, .sun = 0x485868},
            .sky = MoonlitSky,
            .dressing = DressingOf({HIGHWAY.halfWidth, [](Site& site, float length) { Road(site, HIGHWAY, length); },
                                    [](Site& site) { RoadCrossing(site, HIGHWAY); }, Verge, Forest,
                                    [](Site& site) {
                                        SafeHouse(site, {.wall = 0xc8b898,
                                                         .trim = TIMBER,
                                                         .sign = "ROADHOUSE",
                                                         .crown = MotelSign,
                                                         .porch = FuelPump});
                                    }}),
            .door = RollerDoor(),
            .props = {TrafficCone(), Carton()},
            .pieces = PiecesOf(
                {.wall = StalledVan({.body = 0xc87830, .lightsOn = true}),
                 .otherWall = BurningWreck(),
                 .wideWall = Logs(Obstacle::Kind::Wall, 3),
                 .hurdle = trunk,
                 .otherHurdle = Trestle(),
                 .pit = Trench(),
                 .barrier = trunk,
                 .landmark = FillingStation,
                 .otherLandmark = DitchedCar,
                 .leftOut = {"narrows", "slalom", "steps"},
                 .own = {{.name = "forecourt",
                          .hazards = {{PumpIsland(), LEFT_LANE, 15}, {PumpIsland(), RIGHT_LANE, 15}},
                          .dress = At(15, FillingStation)},
                         {.name = "headlights",
                          .length = 36,
                          .hazards = {{Oncoming(), MIDDLE_LANE, 9}, {Oncoming(), LEFT_LANE, 27}}},
                         {.name = "logjam",
                          .length = 36,
                          .hazards = {{trunk, ALL_LANES, 11}, {Logs(Obstacle::Kind::Wall, 3), RIGHT_LANES, 25}}}}})};
}

}  // namespace baker::streets
