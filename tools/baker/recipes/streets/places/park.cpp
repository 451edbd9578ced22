/*
 * Draws an autumn park and packs it into one Scenery. Park() hands over functions and obstacle
 * descriptions instead of finished meshes, and these draw later into the Site they are given. They
 * work in local coordinates, with x across the path, y up and z along it, and random choices come
 * from the site's dice. The colour set by paint() stays in force for the shapes after it, so the
 * order of calls matters.
 */
#include "recipes/streets/parts/furniture.h"
#include "recipes/streets/parts/obstacles.h"
#include "recipes/streets/parts/signs.h"
#include "recipes/streets/parts/sky.h"
#include "recipes/streets/places/landscape.h"
#include "recipes/streets/places/places.h"

namespace baker::streets {
namespace {

// Half the width of the path: the gravel spans -3.8 to 3.8, and the kerb, hedges and gate posts
// are placed outward from there.
constexpr float PATH = 3.8f;
constexpr Color FOG = 0xc8ccbc, GRAVEL = 0xb09c80, GRASS = 0x747844, STONE = 0xb0b0a4, BARK = 0x6a4c34,
                HEDGE = 0x44603c;
constexpr Color LEAVES[] = {0xc85c28, 0xa83c2c, 0xc89434, 0x8c7c34, 0xb87430};

Mesh MistySky() {
    // The gradient starts from the same FOG that the atmosphere uses, so the horizon and the far
    // end of a street share one colour.
    Sky sky(FOG, {{10, 0xd4d4c0}, {24, 0xb4c0c0}, {90, 0x8ca0b0}});
    return sky.disc({-8, 17}, 2.2f, 0xfcf8e8, 10).ridge(6, 11, 0xb4ac98, 70).mesh();
}

void FallenLeaves(Site& site, const Area& area) {
    Scatter(site, area, 1.9f, [](Site& spot) {
        // A leaf over a hole would hang in the air, so the spot stays empty if there is a hole in
        // the small square around it.
        if (spot.hasHoleIn(Area::Around(vec2(0), vec2(0.6f)))) return;
        spot.paint(spot.dice.pick(LEAVES))
            .polygon({{-0.13f, PAINT_HEIGHT, 0},
                      {0, PAINT_HEIGHT, 0.22f},
                      {0.13f, PAINT_HEIGHT, 0},
                      {0, PAINT_HEIGHT, -0.18f}});
    });
}

void Gravel(Site& site, const Area& area) {
    site.pave(area, 0, GRAVEL, 1.5f, 0.04f);
    if (!site.distant) FallenLeaves(site, area);
}

void Hedge(Site& site, float length) {
    site.paint(STONE).block({PATH, 0, 0}, {PATH + 0.2f, 0.12f, length}, BOTTOM | FRONT | BACK);
    // The hedges are centred at 0.2 and 0.8 of the length and each fills 0.34 of it. For a length
    // of 30 they cover 0.9 to 11.1 and 18.9 to 29.1, which leaves 7.8 in the middle for the bench
    // and the lamp post.
    for (const float share : {0.2f, 0.8f}) {
        site.paint(site.dice.vary(HEDGE, 0.15f))
            .bevelBox({PATH + 1, 0.55f, length * share}, {1.1f, 1.3f, length * 0.34f}, 0.25f, BOTTOM);
    }
    // The placement lasts as long as this local lives, so the bench, post and globe below are all
    // drawn in the turned frame.
    const auto nook = site.at({PATH + 0.9f, 0, length / 2}, {0, 90, 0});
    Bench(site);
    site.paint(0x303438).cone({1.5f, 0, 0}, {1.5f, 3.4f, 0}, 0.11f, 0.05f, 5, TOP | BOTTOM);
    site.paint(Glowing(0xfff0c0)).sphere({1.5f, 3.6f, 0}, vec3(0.28f), 6, 3);
}

void Wood(Site& site, const Area& area) {
    site.pave(area, 0, GRASS, 3.5f, 0.12f);
    // Trees keep 2.2 away from a low edge that lies beyond zero; other edges get no margin. An
    // area with its low corner at {3.8, 0} has trees from x = 6 on, but from z = 0.
    const vec2 clear(area.low.x > 0 ? 2.2f : 0, area.low.y > 0 ? 2.2f : 0);
    Scatter(site, {area.low + clear, area.high}, 6, [](Site& spot) {
        // The scale covers both the tree and the bush at its foot. With the random factor it comes
        // to 1.7 to 2.4 in width and 1.275 to 1.8 in height.
        const auto grown = spot.at(vec3(0), vec3(0), vec3(2, 1.5f, 2) * spot.dice.between(0.85f, 1.2f));
        Tree(spot, spot.dice.pick(LEAVES));
        spot.paint(spot.dice.vary(HEDGE, 0.25f)).sphere({0.4f, 0.3f, 0}, {0.9f, 0.8f, 0.8f}, 5, 2);
    });
}

void Fountain(Site& site) {
    // The rim reaches 2.7 from the centre, to x = -4.5, which keeps the fountain 0.7 clear of the
    // path's edge at -3.8.
    const auto place = site.at({-7.2f, 0, 3});
    // Lathe points are pairs of radius and height. This profile has no floor: the water disc at
    // 1.1 closes the basin, and the pedestal starts at 1, just below that surface.
    site.paint(STONE).lathe(vec3(0), {{2.6f, 0}, {2.7f, 1.3f}, {2.3f, 1.3f}, {2.3f, 1}}, 10);
    site.lathe(vec3(0), {{0.5f, 1}, {0.3f, 2.3f}, {1.4f, 2.8f}, {0.25f, 2.8f}, {0.15f, 3.8f}}, 8);
    site.paint(Glowing(0x88b8c0))
        .lathe(vec3(0), {{2.3f, 1.1f}, {0, 1.1f}}, 10)
        .lathe(vec3(0), {{0.9f, 2.85f}, {0.6f, 4}, {0, 4.5f}}, 6);
}

void Gate(Site& site) {
    site.mirrored([&](int) {
        site.paint(0x9c6c58).box({PATH + 0.7f, 2.6f, 0}, {1, 5.2f, 1}, BOTTOM);
        site.paint(STONE)
            .box({PATH + 0.7f, 5.3f, 0}, {1.3f, 0.25f, 1.3f})
            .sphere({PATH + 0.7f, 5.8f, 0}, vec3(0.4f), 6, 3);
        // Each half of the arch ends at x = 0, so that it meets its mirrored twin there.
        site.paint(0x303438).tube({{PATH + 0.4f, 5, 0}, {2.6f, 6, 0}, {0, 6.3f, 0}}, 0.08f, 4);
    });
    BothWays(site, [&] { Signboard(site, "ASHGROVE", {0, 6.2f, -0.1f}, {4.6f, 0.9f}, 0x2c4430, Glowing(0xf0d890)); });
}

Obstacle FallenTrunk() {
    return {Obstacle::Kind::Hurdle, 0.8f, [](Site& site, vec3 size) {
                // The length comes from size.x, so one description fits any number of lanes. The
                // axis is about as high as the radius, which lays the trunk on the ground.
                site.paint(BARK).cylinder({-size.x / 2, 0.4f, 0}, {size.x / 2, 0.42f, 0}, 0.42f, 7);
                MarkObstacle(site, size, 0.45f);
            }};
}

Obstacle Statue() {
    return {Obstacle::Kind::Wall, 1.6f, [](Site& site, vec3 size) {
                site.paint(STONE).box({0, 0.7f, 0}, {size.x, 1.4f, size.z}, BOTTOM);
                // Heights count from the top of the plinth at 1.4, so the figure ends at 2.95. The
                // head reaches down to 2.88 and overlaps it, which leaves no gap.
                site.paint(0x6c8c84)
                    .lathe({0, 1.4f, 0}, {{0.5f, 0}, {0.3f, 0.8f}, {0.48f, 1.35f}, {0.1f, 1.55f}}, 6)
                    .sphere({0, 3.15f, 0}, vec3(0.27f), 6, 3);
                site.beam({0.35f, 2.7f, 0}, {0.8f, 3.4f, 0}, vec2(0.18f));
                MarkObstacle(site, size, 1);
            }};
}

Obstacle Kiosk() {
    return {
        Obstacle::Kind::Wall, 2.4f, [](Site& site, vec3 size) {
            site.paint(0xd8c8a0).box({0, 1.2f, 0}, {size.x, 2.4f, size.z}, BOTTOM);
            site.paint(0xd8642c).taper({0, 2.4f, 0}, {size.x + 0.4f, size.z + 0.4f}, {0, 3.2f, 0}, {size.x / 2, 0.2f});
            BothWays(site, [&] {
                Signboard(site, "ICES", {0, 1.7f, -size.z / 2 - 0.03f}, {size.x - 0.6f, 0.9f}, 0x38282c,
                          Glowing(0xffe8b0));
            });
            MarkObstacle(site, size, 0.7f);
        }};
}

/// Clipped box hedge across the lanes, as high as a man's reach.
Obstacle HedgeWall() {
    return {Obstacle::Kind::Wall, 1.6f, [](Site& site, vec3 size) {
                site.paint(site.dice.vary(HEDGE, 0.1f)).bevelBox({0, 1.1f, 0}, {size.x, 2.2f, size.z}, 0.3f, BOTTOM);
                site.paint(STONE).box({0, 0.1f, 0}, {size.x + 0.2f, 0.2f, size.z + 0.2f}, BOTTOM);
                MarkObstacle(site, size, 0.5f);
            }};
}

/// A round basin with a spout, in the middle of the path.
Obstacle FountainBasin() {
    return {
        Obstacle::Kind::Wall, 3.4f, [](Site& site, vec3 size) {
            // The smaller side decides, which keeps the basin round and inside its footprint: 5 by
            // 3.4 gives a radius of 1.7. The radius has to exceed 0.3, the thickness of the rim.
            const float radius = std::min(size.x, size.z) / 2;
            site.paint(STONE).lathe(vec3(0), {{radius, 0}, {radius, 1}, {radius - 0.3f, 1}, {radius - 0.3f, 0.8f}}, 10);
            site.lathe(vec3(0), {{0.4f, 0.8f}, {0.25f, 2.1f}, {1, 2.4f}, {0.2f, 2.4f}, {0.12f, 3}}, 8);
            site.paint(Glowing(0x88b8c0))
                .lathe(vec3(0), {{radius - 0.3f, 0.85f}, {0, 0.85f}}, 10)
                .lathe(vec3(0), {{0.7f, 2.45f}, {0.45f, 3.2f}, {0, 3.6f}}, 6);
            BothWays(site, [&] { Stripes(site, {0, 0.55f, -radius - 0.05f}, {size.x * 0.6f, 0.3f}); });
            site.lamp({0, 1.6f, -radius - 1.5f}, Color(0xffb060) * 0.5f, 4.5f);
        }};
}

/// A park bench tipped across the path.
Obstacle BenchRow() {
    return {Obstacle::Kind::Hurdle, 0.7f, [](Site& site, vec3 size) {
                site.paint(0x8c5c38);
                for (const float y : {0.45f, 0.7f}) site.box({0, y, 0}, {size.x - 0.1f, 0.08f, 0.5f});
                site.paint(0x303438);
                for (const float x : {-size.x / 2 + 0.3f, size.x / 2 - 0.3f})
                    site.box({x, 0.22f, 0}, {0.08f, 0.44f, 0.5f}, BOTTOM);
                MarkObstacle(site, size, 0.58f);
            }};
}

void Planter(Site& site) {
    site.paint(STONE).box({0, 0.4f, 0}, {2.4f, 0.8f, 1.2f}, BOTTOM);
    site.paint(site.dice.vary(HEDGE, 0.15f)).bevelBox({0, 1.2f, 0}, {2.2f, 0.9f, 1}, 0.25f, BOTTOM);
    for (const float x : {-0.6f, 0.5f}) site.paint(site.dice.pick(LEAVES)).sphere({x, 1.75f, 0}, vec3(0.35f), 5, 2);
}

void LodgeRoof(Site& site) {
    // Heights count from where the crown is set: the roof rises from 0, while the greenery at -3.5
    // hangs down the wall.
    site.paint(0x585060).taper({0, 0, 0.8f}, {16.6f, 2}, {0, 2.4f, 1.4f}, {16.6f, 0.4f}, BOTTOM);
    site.paint(0x9c6c58).box({5, 2.6f, 1}, {0.9f, 2, 0.9f}, BOTTOM);
    site.mirrored([&](int) {
        for (const float x : {2.8f, 6.6f})
            site.paint(site.dice.vary(HEDGE, 0.2f)).sphere({x, -3.5f, -0.2f}, {1.1f, 2.4f, 0.4f}, 5, 3);
    });
}

}  // namespace

// Obstacles are placed by lanes and by distance along their piece. In "hedgerow" the walls cross
// the left lanes at 9 and the right lanes at 27, so the runner has 18 in which to change sides.
Scenery Park() {
    return {
        .name = "Park",
        .scene = "scene_sectors_loc4_park",
        .roadHalfWidth = PATH,
        .walled = false,
        .lighting = {.sky = 0xd0d0cc, .ground = 0x989078, .sun = 0x584828},
        .atmosphere = {.fog = FOG, .fogStart = 6, .ambientSky = 0xc0c4c0, .ambientGround = 0x888070, .sun = 0x585040},
        .sky = MistySky,
        .dressing = DressingOf(
            {PATH,
             [](Site& site, float length) {
                 Gravel(site, {{-PATH, 0}, {PATH, length}});
             },
             [](Site& site) {
                 // A crossing takes no length: it is a square as wide as the path, 7.6 by 7.6.
                 Gravel(site, {vec2(-PATH), vec2(PATH)});
             },
             Hedge, Wood,
             [](Site& site) {
                 SafeHouse(
                     site,
                     {.wall = 0x9c6c58, .trim = STONE, .sign = "PARK LODGE", .crown = LodgeRoof, .porch = Planter});
             }}),
        .door = RollerDoor(),
        .props = {Dustbin(), Carton()},
        .pieces = PiecesOf(
            {.wall = Statue(),
             .otherWall = Hoarding("KEEP OFF"),
             .wideWall = Kiosk(),
             .hurdle = FallenTrunk(),
             .otherHurdle = Trestle(),
             .pit = Trench(),
             .barrier = FallenTrunk(),
             .landmark = Gate,
             .otherLandmark = Fountain,
             .leftOut = {"narrows", "slalom", "steps"},
             .own = {{.name = "hedgerow",
                      .length = 36,
                      .hazards = {{HedgeWall(), LEFT_LANES, 9}, {HedgeWall(), RIGHT_LANES, 27}}},
                     {.name = "fountain", .hazards = {{FountainBasin(), RIGHT_LANES, 15}, {BenchRow(), LEFT_LANE, 15}}},
                     {.name = "benches", .hazards = {{BenchRow(), RIGHT_LANES, 8}, {BenchRow(), LEFT_LANES, 22}}}}})};
}

}  // namespace baker::streets
