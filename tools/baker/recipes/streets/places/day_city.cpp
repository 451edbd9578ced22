/*
 * Describes the city by day as one Scenery: its light, sky, dressing, props and street pieces.
 * DayCity ties it together, passing the functions above it along as values to be called when
 * something is drawn. Landmarks and the town hall's front draw straight into a site, while
 * PoliceLine and Stall return obstacles whose drawing adapts to the size it is given. The street
 * dressing is borrowed from the night city and changed in one place.
 */
#include "recipes/streets/night_city/dressing.h"
#include "recipes/streets/parts/furniture.h"
#include "recipes/streets/parts/obstacles.h"
#include "recipes/streets/parts/signs.h"
#include "recipes/streets/parts/sky.h"
#include "recipes/streets/places/landscape.h"
#include "recipes/streets/places/places.h"

namespace baker::streets {
namespace {

// FOG serves both the sky and the atmosphere, so the far end of the street fades into the same
// colour as the horizon.
constexpr Color FOG = 0xe0c8a0, IRON = 0x58606c;

Mesh DustySky() {
    Sky sky(FOG, {{8, 0xe8d4ac}, {18, 0xc4d0c8}, {40, 0x80b0d4}, {90, 0x5890c8}});
    sky.disc({-14, 20}, 2, 0xfffbe8, 9).clouds(8, 13, 24, 0xfff4e0);
    // The skyline comes last so that its towers stand in front of the sun's halo and the clouds.
    // Its windows stay black and are therefore left out. The result is copied out of `sky`, which
    // ends here.
    return sky.skyline(5, 12, 0xc8b498).mesh();
}

void BusStop(Site& site) {
    {
        // The bus has its own block so that its lean of 3 degrees ends before the cable and the
        // banner are drawn. At 178 degrees its nose points almost to -z, slightly askew.
        const auto parked = site.at({-4.7f, 0.05f, 0}, {0, 178, 3});
        Bus(site, {.body = 0x3c8890});
    }
    Cable(site, {-7.5f, 7.4f, -1}, {7.5f, 7.4f, 1}, 0.5f);
    site.paint(0xe8e0c8).box({0, 6.3f, 0}, {7.4f, 1.2f, 0.04f});
    BothWays(site, [&] {
        // The cloth is 0.04 thick, so a board at -0.05 stands 0.03 clear of its face on either
        // side.
        Signboard(site, "EVACUATE", {0, 6.3f, -0.05f}, {7, 1}, Glowing(0xf0e8d0), Glowing(0xb02820));
    });
}

void Footbridge(Site& site) {
    constexpr float DECK = 5.8f;
    // The ends of the deck are left out, and detail returns to 0 before the posts are drawn.
    site.detail(3).paint(0xb8b0a0).box({0, DECK, 0}, {15, 0.5f, 2.4f}, LEFT | RIGHT).detail(0);
    // The posts end at the middle of the deck's thickness, so their tops are buried in it and need
    // no face.
    site.mirrored([&](int) { site.paint(IRON).box({5.4f, DECK / 2, 0}, {0.5f, DECK, 0.5f}, TOP | BOTTOM); });
    BothWays(site, [&] {
        Signboard(site, "MARKET ST", {0, DECK + 0.5f, -1.3f}, {4.6f, 0.9f}, Glowing(0x207048), Glowing(0xf0f0e0));
        // The deck's upper side is at DECK + 0.25, where the railing stands. BothWays gives the
        // other edge its own railing and sign.
        const auto rail = site.at({0, DECK + 0.25f, -1.1f});
        Railings(site, 14);
    });
}

/// A police line of trestles with a lamp on each.
Obstacle PoliceLine() {
    return {Obstacle::Kind::Hurdle, 0.5f, [](Site& site, vec3 size) {
                Trestle().draw(site, size);
                // Lamps start 1 m from the left end and follow every 2 m, so a width of 6 puts
                // them at -2, 0 and 2.
                for (float x = -size.x / 2 + 1; x < size.x / 2; x += 2) {
                    site.paint(Glowing(0x4080ff)).sphere({x, size.y + 0.12f, 0}, vec3(0.12f), 5, 2);
                    site.halo({x, size.y + 0.12f, 0}, Color(0x4080ff).withAlpha(0.6f), 1);
                }
            }};
}

/// A market stall left standing in the road, its awning striped orange.
Obstacle Stall() {
    // Width and depth follow `size`, but the heights of counter, posts and awning are fixed
    // numbers.
    return {Obstacle::Kind::Wall, 2.4f, [](Site& site, vec3 size) {
                site.paint(0x8c6444).box({0, 0.5f, 0}, {size.x - 0.2f, 1, size.z - 0.4f}, BOTTOM);
                site.paint(0x6c8c38).box({0, 1.1f, 0}, {size.x - 0.5f, 0.2f, size.z - 0.7f}, BOTTOM);
                site.mirrored([&](int) {
                    site.paint(IRON).box({size.x / 2 - 0.15f, 1.2f, 0}, {0.08f, 2.4f, 0.08f}, BOTTOM);
                });
                for (int i = 0; i < 4; ++i) {
                    // The awning is four strips, each a quarter of the depth; z is a strip's near
                    // edge, hence the size.z / 8 to its centre. At a depth of 2 the first strip is
                    // centred on -0.75. All start at 2.4, where the posts end.
                    const float z = size.z * (float(i) / 4 - 0.5f);
                    site.paint(Glowing(i % 2 ? HAZARD_YELLOW : HAZARD_ORANGE))
                        .taper({0, 2.4f, z + size.z / 8}, {size.x, size.z / 4}, {0, 2.7f, z + size.z / 8},
                               {size.x * 0.6f, size.z / 4});
                }
                MarkObstacle(site, size, 0.8f);
            }};
}

void TownHallFront(Site& site) {
    site.paint(0xd8c8a8).taper({0, 0, 0.4f}, {16.4f, 1}, {0, 2.6f, 0.4f}, {3, 1}, BOTTOM);
    site.mirrored([&](int) {
        site.paint(IRON).beam({6.5f, 0, 0}, {6.5f, 4, 0}, vec2(0.08f));
        // The flag is 1.2 wide and centred on 7.1, so its inner edge meets the pole at 6.5.
        site.paint(0xc8443c).box({7.1f, 3.4f, 0}, {1.2f, 0.8f, 0.03f});
    });
}

}  // namespace

Scenery DayCity() {
    // The hazards in `own` must leave a way through. "buses" closes the right lanes at 10 and the
    // left lane at 27.4, which leaves 17.4 to change over; "market" puts a stall on either side at
    // 15 and keeps the middle open. It names no length and so takes the default.
    return {
        .name = "City_Day",
        .scene = "scene_sectors_loc2",
        .lighting = {.sky = 0xb8b4b8, .ground = 0x988068, .sun = 0x907040, .toSun = {-0.3f, 0.85f, -0.4f}},
        .atmosphere = {.fog = FOG, .ambientSky = 0xc0bcb8, .ambientGround = 0x887868, .sun = 0x786040},
        .sky = DustySky,
        .dressing =
            [] {
                // Starts from the night city's streets at their day setting and replaces only the
                // safe house, so changes made there show up here too.
                Dressing streets = night_city::Streets(night_city::Hour::Day);
                streets.safeHouse = [](Site& site) {
                    SafeHouse(site, {.wall = 0xc0a080, .trim = 0x8c6c50, .sign = "SHELTER", .crown = TownHallFront});
                };
                return streets;
            }(),
        .door = RollerDoor(),
        .props = {TrafficCone(), Dustbin(), Carton()},
        .pieces =
            PiecesOf({.wall = StalledVan({.body = 0xd8a030}),
                      .otherWall = Hoarding("KEEP OUT"),
                      .wideWall = CrashedBus({.body = 0xe0a428}),
                      .hurdle = Trestle(),
                      .otherHurdle = ConcreteBarrier(),
                      .pit = Trench(),
                      .barrier = SandbagWall(),
                      .landmark = BusStop,
                      .otherLandmark = Footbridge,
                      .leftOut = {"narrows", "slalom", "leap"},
                      .own = {{.name = "buses",
                               .length = 36,
                               .hazards = {{CrashedBus({.body = 0x3c8890}), RIGHT_LANES, 10},
                                           {StalledVan({.body = 0xd8a030}), LEFT_LANE, 27.4f}}},
                              {.name = "barricades",
                               .length = 36,
                               .hazards = {{PoliceLine(), ALL_LANES, 11}, {Hoarding("POLICE"), MIDDLE_LANE, 25}}},
                              {.name = "market", .hazards = {{Stall(), LEFT_LANE, 15}, {Stall(), RIGHT_LANE, 15}}}}})};
}

}  // namespace baker::streets
