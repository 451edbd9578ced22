#include "recipes/streets/night_city/dressing.h"
#include "recipes/streets/parts/furniture.h"
#include "recipes/streets/parts/obstacles.h"
#include "recipes/streets/parts/signs.h"
#include "recipes/streets/parts/sky.h"
#include "recipes/streets/places/landscape.h"
#include "recipes/streets/places/places.h"

namespace baker::streets {
namespace {

constexpr Color FOG = 0xe0c8a0, IRON = 0x58606c;

Mesh DustySky() {
    Sky sky(FOG, {{8, 0xe8d4ac}, {18, 0xc4d0c8}, {40, 0x80b0d4}, {90, 0x5890c8}});
    sky.disc({-14, 20}, 2, 0xfffbe8, 9).clouds(8, 13, 24, 0xfff4e0);
    return sky.skyline(5, 12, 0xc8b498).mesh();
}

void BusStop(Site& site) {
    {
        const auto parked = site.at({-4.7f, 0.05f, 0}, {0, 178, 3});
        Bus(site, {.body = 0x3c8890});
    }
    Cable(site, {-7.5f, 7.4f, -1}, {7.5f, 7.4f, 1}, 0.5f);
    site.paint(0xe8e0c8).box({0, 6.3f, 0}, {7.4f, 1.2f, 0.04f});
    BothWays(site, [&] {
        Signboard(site, "EVACUATE", {0, 6.3f, -0.05f}, {7, 1}, Glowing(0xf0e8d0), Glowing(0xb02820));
    });
}

void Footbridge(Site& site) {
    constexpr float DECK = 5.8f;
    site.detail(3).paint(0xb8b0a0).box({0, DECK, 0}, {15, 0.5f, 2.4f}, LEFT | RIGHT).detail(0);
    site.mirrored([&](int) { site.paint(IRON).box({5.4f, DECK / 2, 0}, {0.5f, DECK, 0.5f}, TOP | BOTTOM); });
    BothWays(site, [&] {
        Signboard(site, "MARKET ST", {0, DECK + 0.5f, -1.3f}, {4.6f, 0.9f}, Glowing(0x207048), Glowing(0xf0f0e0));
        const auto rail = site.at({0, DECK + 0.25f, -1.1f});
        Railings(site, 14);
    });
}

}  // namespace

Scenery DayCity() {
    return {.name = "City_Day",
            .scene = "scene_sectors_loc2",
            .lighting = {.sky = 0xb8b4b8, .ground = 0x988068, .sun = 0x907040, .toSun = {-0.3f, 0.85f, -0.4f}},
            .atmosphere = {.fog = FOG, .ambientSky = 0xc0bcb8, .ambientGround = 0x887868, .sun = 0x786040},
            .sky = DustySky,
            .dressing = night_city::Streets(night_city::Hour::Day),
            .door = RollerDoor(),
            .props = {TrafficCone(), Dustbin(), Carton()},
            .pieces = PiecesOf({.wall = StalledVan({.body = 0xd8a030}),
                                .otherWall = Hoarding("KEEP OUT"),
                                .wideWall = CrashedBus({.body = 0xe0a428}),
                                .hurdle = Trestle(),
                                .otherHurdle = ConcreteBarrier(),
                                .pit = Trench(),
                                .barrier = SandbagWall(),
                                .landmark = BusStop,
                                .otherLandmark = Footbridge})};
}

}  // namespace baker::streets
