/*
 * Builds the scrapyard scenery: one Scenery value with its colours, sky, dressing and street
 * pieces. The small draw functions are handed over as callbacks, through DressingOf for what
 * surrounds the road and through PiecesOf for obstacles and landmarks. They place things by
 * opening a scope with site.at, which lasts as long as the variable that holds it. Paint stays set
 * until the next paint call, so the order of calls inside a function matters. Wrecks and Tyres are
 * the building blocks that roadside, obstacles and safe house share.
 */
#include "recipes/streets/parts/furniture.h"
#include "recipes/streets/parts/obstacles.h"
#include "recipes/streets/parts/signs.h"
#include "recipes/streets/parts/sky.h"
#include "recipes/streets/places/landscape.h"
#include "recipes/streets/places/places.h"

namespace baker::streets {
namespace {

// Half the road's width in metres. The scenery, its landscape, the gate posts and the stacks all
// take it from here, so they move together when it changes.
constexpr float TRACK = 4.2f;
// FOG is both the base colour of the sky and the fog of the atmosphere. With two different values,
// far ground would fade to a colour that the sky behind it does not have.
constexpr Color FOG = 0xb09468, DIRT = 0x88705c, RUBBER = 0x343238, CRANE = 0xb88c38;
constexpr Color RUSTS[] = {0x9c5838, 0x7c4c3c, 0x607078, 0x8c8068, 0x68785c, 0x984840};

Mesh SmogSky() {
    Sky sky(FOG, {{9, 0xc0a068}, {22, 0x948060}, {90, 0x5c5850}});
    sky.disc({12, 15}, 2.6f, 0xf8c878, 8).clouds(14, 11, 22, 0x74644c);
    return sky.ridge(4, 9, 0x987c58, 18).mesh();
}

void Dirt(Site& site, const Area& area) {
    site.pave(area, 0, DIRT, 2, 0.09f);
    if (site.distant) return;
    // A road 8.4 m wide and 30 m long gives 2 columns by 6 rows, so 12 spots are tried. A spot
    // near a hole is dropped, since its blot would hang over the opening.
    Scatter(site, area, 5, [](Site& spot) {
        if (!spot.hasHoleIn(Area::Around(vec2(0), vec2(2.6f))))
            Blot(spot, {0, PAINT_HEIGHT, 0}, {0.6f, 1.1f}, DIRT * 0.5f, DIRT * 0.85f);
    });
}

void Crow(Site& site, vec3 place) {
    site.paint(SOOT).cone(place + vec3(-0.35f, 0.05f, 0), place + vec3(0.12f, 0.22f, 0), 0.02f, 0.14f, 4);
    site.sphere(place + vec3(0.18f, 0.36f, 0), vec3(0.1f), 4, 2);
}

/// Flattened cars, one on another, lying along x.
void Wrecks(Site& site, int count, vec2 size) {
    // Layers are 0.8 m apart, but a cab ends at 0.83 m. A body starts 0.03 m above its own layer,
    // so the second car begins at 0.83 m and rests on the roof below it.
    constexpr float HEIGHT = 0.8f;
    for (int i = 0; i < count; ++i) {
        // Opened anew in each pass, so that one car's random turn is not added to that of the
        // next.
        const auto layer = site.at({0, HEIGHT * float(i), 0}, {0, site.dice.spread(6), site.dice.spread(3)});
        site.paint(site.dice.pick(RUSTS)).box({0, 0.28f, 0}, {size.x, 0.5f, size.y}, BOTTOM);
        site.paint(0x2c3038).taper({0, 0.53f, 0}, size * vec2(0.6f, 0.92f), {0, HEIGHT + 0.03f, 0},
                                   size * vec2(0.45f, 0.8f), BOTTOM);
    }
    if (site.dice.chance(0.4f)) Crow(site, {0, HEIGHT * float(count), 0});
}

void Tyres(Site& site, int count) {
    for (int i = 0; i < count; ++i) {
        // The profile climbs the outside of the tyre and then turns inwards and down, which leaves
        // a hollow in the top. At 0.28 m a tyre, three make a stack 0.84 m high.
        site.paint(site.dice.vary(RUBBER, 0.3f))
            .lathe({site.dice.spread(0.07f), 0.28f * float(i), 0},
                   {{0.4f, 0}, {0.5f, 0.14f}, {0.4f, 0.28f}, {0.2f, 0.22f}}, 6);
    }
}

void Stacks(Site& site, float length) {
    // The scope faces the road, so the 4 m length of a car runs beside it. Its 1.8 m width about x
    // = 5.8 covers 4.9 to 6.7, which leaves 0.7 m free next to the road's edge at 4.2.
    Along(site, TRACK + 1.6f, length, 6.5f, [](Site& spot) {
        if (spot.distant) return Wrecks(spot, spot.dice.roll(2, 3), {4, 1.8f});
        if (spot.dice.chance(0.75f)) return Wrecks(spot, spot.dice.roll(2, 4), {4, 1.8f});
        Tyres(spot, spot.dice.roll(2, 4));
        const auto beside = spot.at({1.3f, 0, -0.5f});
        BurningBarrel(spot);
    });
}

void Heaps(Site& site, const Area& area) {
    site.pave(area, 0, DIRT * 0.85f, 4, 0.12f);
    // Keeps heaps off the road on the sides where the area begins beyond it. From x = 4.2 the
    // cells start at 8.2, and with 8 m cells a centre lies at 11 or more, so a foot 5.2 m in
    // radius ends at 5.8. The ground above is paved over the whole area, so no bare strip is left.
    const vec2 clear(area.low.x > 0 ? 4 : 0, area.low.y > 0 ? 4 : 0);
    Scatter(site, {area.low + clear, area.high}, 8, [](Site& spot) {
        const float height = spot.dice.between(4, 8);
        spot.paint(spot.dice.vary(0x7c604c, 0.2f)).lathe(vec3(0), {{5.2f, 0}, {3.2f, height * 0.55f}, {0, height}}, 6);
        if (spot.distant) return;
        for (int i = 0; i < 3; ++i) {
            // At 0.6 of the height the heap is about 2.8 m in radius, so a box centred 2.7 m out
            // is half sunk into the slope.
            const vec2 slope = OnCircle(120 * float(i)) * 2.7f;
            const auto junk =
                spot.at({slope.x, height * 0.6f, slope.y}, {spot.dice.spread(40), spot.dice.spread(90), 20});
            spot.paint(spot.dice.pick(RUSTS)).box(vec3(0), {1.6f, 0.9f, 1}, BOTTOM);
        }
    });
}

void Crane(Site& site) {
    const vec3 foot(-7.5f, 0, 0), head(-7.5f, 9, 0), tip(1, 11.5f, 0);
    site.paint(CRANE)
        .beam(foot, head, vec2(0.9f))
        .beam(head, tip, vec2(0.5f))
        .box(head + vec3(-0.6f, -0.6f, 0), {2.6f, 1.8f, 1.8f});
    site.paint(SOOT).beam(tip, {tip.x, 7.6f, 0}, vec2(0.07f)).cylinder({tip.x, 7.2f, 0}, {tip.x, 7.6f, 0}, 0.9f);
    // Other streets put the roof of a car at 1.45 m, so this one reaches 7.25 m and just touches
    // the magnet, which starts at 7.2.
    const auto hanging = site.at({tip.x, 5.8f, 0}, {0, 70, 0});
    Car(site, {.body = RUSTS[5]});
}

void YardGate(Site& site) {
    // A post 0.4 m wide, centred 0.2 m outside the road, has its inner face exactly on the road's
    // edge.
    site.mirrored([&](int) { site.paint(RUSTS[1]).box({TRACK + 0.2f, 3.3f, 0}, {0.4f, 6.6f, 0.4f}, BOTTOM); });
    // Keeps the rust paint that the posts have set. The top edge is at 6.2 + 0.65 = 6.85 m, which
    // is where the crows sit.
    site.box({0, 6.2f, 0}, {2 * TRACK + 1.4f, 1.3f, 0.1f});
    BothWays(site, [&] { Signboard(site, "SCRAP", {0, 6.2f, -0.08f}, {5, 1.1f}, 0x3c302c, Glowing(0xe8d0a0)); });
    for (const float x : {-3.0f, -2.2f, 2.8f}) Crow(site, {x, 6.85f, 0});
}

Obstacle Bale() {
    return {Obstacle::Kind::Wall, 1.8f, [](Site& site, vec3 size) {
                // The width follows the size that is handed in, so the same bale can fill one lane
                // or two.
                Wrecks(site, 3, {size.x - 0.1f, size.z - 0.3f});
                MarkObstacle(site, size, 1.1f);
            }};
}

Obstacle TyreWall() {
    return {Obstacle::Kind::Hurdle, 1, [](Site& site, vec3 size) {
                // About one stack to the metre, as a tyre is 1 m across. A width of 3 gives stacks
                // at -1, 0 and 1.
                const int stacks = int(std::round(size.x));
                for (int i = 0; i < stacks; ++i) {
                    const auto place = site.at({size.x * ((float(i) + 0.5f) / float(stacks) - 0.5f), 0, 0});
                    Tyres(site, 3);
                }
                MarkObstacle(site, size, 0.55f);
            }};
}

/// A wreck that hangs from the crane's magnet at head height, swung out over a lane.
Obstacle CraneLoad() {
    return {
        Obstacle::Kind::Wall, 4.4f, [](Site& site, vec3 size) {
            {
                // The inner braces close this tilted scope after the car. Without them the magnet,
                // the cable and the crane would tilt and rise with it.
                const auto hanging = site.at({0, 0.55f, 0}, {0, 0, 4});
                Car(site, {.body = RUSTS[2]});
            }
            site.paint(SOOT).cylinder({0, 2.05f, 0}, {0, 2.3f, 0}, 0.9f, 8).beam({0, 2.3f, 0}, {0, 12, 0}, vec2(0.08f));
            // At x = 0 the arm's axis is at about 12.1 m, so the cable that ends at 12 m runs into
            // the arm and shows no gap.
            site.paint(CRANE).beam({0.6f, 12.2f, 0}, {-9.5f, 10.8f, 0}, vec2(0.5f));
            site.beam({-9.5f, 0, 0}, {-9.5f, 11.4f, 0}, vec2(0.8f)).box({-9.5f, 11.2f, 0}, {2.4f, 1.6f, 1.6f});
            site.paint(Glowing(HAZARD_YELLOW)).cylinder({0, 2.3f, 0}, {0, 2.36f, 0}, 0.9f, 8, BOTTOM);
            MarkObstacle(site, size, 0.3f);
        }};
}

void TyrePile(Site& site) {
    Tyres(site, 3);
    const auto beside = site.at({1.2f, 0, 0.2f});
    BurningBarrel(site);
}

void ScrapOffice(Site& site) {
    for (int i = 0; i < 2; ++i) {
        // The second car lies 0.8 m higher, 2 m further along and turned the other way, from 8 to
        // -8 degrees. Wrecks alone would put it straight above the first.
        const auto layer = site.at({-3.5f + 2 * float(i), 0.8f * float(i), 1.2f}, {0, 8 - 16 * float(i), 0});
        Wrecks(site, 1, {4, 1.8f});
    }
    site.paint(CRANE)
        .beam({5.5f, 0, 1.2f}, {5.5f, 5, 1.2f}, vec2(0.5f))
        .beam({5.5f, 5, 1.2f}, {1, 6, 1.2f}, vec2(0.35f));
    Crow(site, {5.5f, 5.2f, 1.2f});
}

}  // namespace

Scenery Dump() {
    // The landscape below is filled by position: half width, road, crossing, edge, fill, safe
    // house. In "stacks" two bales at 9 m leave the middle lane, and 18 m later a hurdle stands in
    // that very lane.
    return {
        .name = "Dump",
        .scene = "scene_sectors_loc8_dump",
        .roadHalfWidth = TRACK,
        .walled = false,
        .lighting = {.sky = 0xc4b49c, .ground = 0x887058, .sun = 0x705028},
        .atmosphere = {.fog = FOG, .fogStart = 10, .ambientSky = 0xc4bca8, .ambientGround = 0x807060, .sun = 0x605038},
        .sky = SmogSky,
        .dressing = DressingOf({TRACK,
                                [](Site& site, float length) {
                                    Dirt(site, {{-TRACK, 0}, {TRACK, length}});
                                },
                                [](Site& site) {
                                    Dirt(site, {vec2(-TRACK), vec2(TRACK)});
                                },
                                Stacks, Heaps,
                                [](Site& site) {
                                    SafeHouse(site, {.wall = 0x7c6858,
                                                     .trim = RUSTS[1],
                                                     .sign = "SCRAP OFFICE",
                                                     .crown = ScrapOffice,
                                                     .porch = TyrePile});
                                }}),
        .door = RollerDoor(),
        .props = {Dustbin(), Carton()},
        .pieces = PiecesOf(
            {.wall = Bale(),
             .otherWall = BurningWreck(),
             .wideWall = Bale(),
             .hurdle = TyreWall(),
             .otherHurdle = ConcreteBarrier(),
             .pit = Trench(DIRT, 0x587818),
             .barrier = TyreWall(),
             .landmark = Crane,
             .otherLandmark = YardGate,
             .leftOut = {"narrows", "slalom", "hole"},
             .own = {{.name = "stacks",
                      .length = 36,
                      .hazards = {{Bale(), LEFT_LANE, 9}, {Bale(), RIGHT_LANE, 9}, {TyreWall(), MIDDLE_LANE, 27}}},
                     {.name = "crane", .hazards = {{CraneLoad(), MIDDLE_LANE, 15}, {TyreWall(), LEFT_LANE, 15}}},
                     {.name = "compactor",
                      .length = 36,
                      .hazards = {{Bale(), LEFT_LANES, 9}, {BurningFuel(), RIGHT_LANE, 27}}}}})};
}

}  // namespace baker::streets
