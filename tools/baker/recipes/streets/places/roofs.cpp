/*
 * Draws rooftops at dawn and packs them into a Scenery. Roofs() passes on functions and obstacle
 * descriptions, which draw later into the Site they are given. Holes in the roof shape the result:
 * the parapet is cut open where the site reports one, and clutter keeps away from it. RoofClutter
 * serves twice, along the parapet and as the porch of the safe house.
 */
#include "recipes/streets/parts/furniture.h"
#include "recipes/streets/parts/obstacles.h"
#include "recipes/streets/parts/signs.h"
#include "recipes/streets/parts/sky.h"
#include "recipes/streets/places/landscape.h"
#include "recipes/streets/places/places.h"
#include "recipes/streets/places/towers.h"

namespace baker::streets {
namespace {

// The roof's edge on either side: the felt ends at 5.6, and the parapet, from 5.5 to 6, overlaps
// it by 0.1 so that no slit opens between them.
constexpr float HALF = 5.6f;
constexpr Color FOG = 0xe0b8c0, FELT = 0x747488, BRICK = 0xb07468, TIN = 0xa8b4c0, WOOD = 0x9c7450;

Mesh DawnSky() {
    Sky sky(FOG, {{6, 0xfcd8b0}, {15, 0xe0c0d0}, {34, 0x88a0d0}, {90, 0x5068b0}});
    sky.disc({-12, 7}, 2.6f, 0xfffadc, 11).clouds(10, 12, 24, 0xfce0d8);
    return sky.skyline(2, 9, 0xb8a0bc).mesh();
}

void Felt(Site& site, const Area& area) {
    site.pave(area, 0, FELT, 1.5f, 0.05f);
    // Seams lie 3 apart, the first 1 in from the low end: an area from 0 to 12 gets them at 1, 4,
    // 7 and 10. They span 2 * HALF around x = 0 whatever the area's own width, so callers have to
    // pass the full width of the roof.
    for (float z = area.low.y + 1; z < area.high.y; z += 3)
        site.mark(Area::Around({0, z}, {2 * HALF, 0.08f}), FELT * 0.7f);
    // A distant site keeps the seams and goes without the patches and puddles.
    if (site.distant) return;
    // Patches where the felt was mended, and puddles that hold the dawn sky.
    Scatter(site, area, 4, [](Site& spot) {
        // The second draw concerns only the spots that pass the first: 40 percent stay bare, 39
        // percent (0.6 * 0.65) get a patch and the other 21 percent a puddle.
        if (spot.dice.chance(0.4f)) return;
        if (spot.dice.chance(0.65f)) {
            const vec2 size{spot.dice.between(0.6f, 1.4f), spot.dice.between(0.4f, 0.9f)};
            return Blot(spot, {0, PAINT_HEIGHT, 0}, size, FELT * 0.7f, FELT * 0.78f);
        }
        Blot(spot, {0, PAINT_HEIGHT, 0}, {0.9f, 0.55f}, Glowing(0xc8b4d0), FELT * 0.85f);
    });
}

void RoofClutter(Site& site) {
    // Tests a square wide enough for the bulkier kinds below, before the dice are rolled, so that
    // nothing stands over a gap.
    if (site.hasHoleIn(Area::Around(vec2(0), vec2(2.4f)))) return;
    switch (site.dice.roll(0, 2)) {
        case 0:
            site.paint(BRICK).box({0, 1, 0}, {1.4f, 2, 0.8f}, BOTTOM);
            for (const float x : {-0.35f, 0.35f})
                site.paint(0xc88858).cylinder({x, 2, 0}, {x, 2.6f, 0}, 0.16f, 5, BOTTOM);
            return;
        case 1: site.paint(TIN).lathe(vec3(0), {{0.3f, 0}, {0.3f, 1}, {0.6f, 1}, {0, 1.5f}}, 6); return;
        default:
            site.paint(0x484c58).beam(vec3(0), {0, 4, 0}, vec2(0.07f));
            // The bars of the aerial shorten towards the top: 1.8, 1.4 and 1 long.
            for (const float y : {3.0f, 3.4f, 3.8f}) site.box({0, y, 0}, {0.04f, 0.04f, 4.8f - y});
    }
}

void Parapet(Site& site, float length) {
    // An Area's y is the street's z here. With a length of 30 and a hole right across the wall
    // from 10 to 14, the parts run from 0 to 10 and from 14 to 30, and each gets its own wall and
    // coping.
    for (const Area& part : Area{{HALF - 0.1f, 0}, {HALF + 0.4f, length}}.without(site.holes())) {
        // The closing detail(0) puts the setting back, since it would otherwise carry over to the
        // coping and whatever is drawn next.
        site.detail(4)
            .paint(BRICK)
            .block({part.low.x, -12, part.low.y}, {part.high.x, 0.6f, part.high.y}, TOP | BOTTOM)
            .detail(0);
        site.paint(0xd0c8c0).box({part.center().x, 0.66f, part.center().y},
                                 {part.size().x + 0.15f, 0.14f, part.size().y}, BOTTOM);
    }
    Along(site, HALF - 1, length, 7, RoofClutter);
}

void WaterTower(Site& site) {
    const auto place = site.at({-HALF + 0.7f, 0, 0});
    for (const float x : {-1, 1}) {
        // The feet stand at z = -1.2 and 1.2 and the tops at -1 and 1, so the legs lean inwards
        // along z only. Their tops end under the tank, whose radius is 1.6.
        for (const float z : {-1, 1})
            site.paint(0x484c58).beam({x * 0.8f, 0, z * 1.2f}, {x * 0.8f, 3.4f, z}, vec2(0.16f));
    }
    site.paint(WOOD).cylinder({0, 3.4f, 0}, {0, 6.2f, 0}, 1.6f, 10);
    site.paint(0x585060).cone({0, 6.2f, 0}, {0, 7.3f, 0}, 1.8f, 0, 10);
    // The hoops are 0.04 wider than the tank, or they would vanish inside it. They keep the colour
    // of the roof.
    for (const float y : {4.0f, 5.4f}) site.cylinder({0, y, 0}, {0, y + 0.12f, 0}, 1.64f, 10, TOP | BOTTOM);
}

void Billboard(Site& site) {
    const auto place = site.at({HALF + 1.4f, 0, 0}, {0, 24, 0});
    // The posts run from -6 to 4, so they start below the roof's level and end behind the board,
    // which begins at 3.1.
    site.mirrored([&](int) { site.paint(0x484c58).box({2, -1, 0}, {0.25f, 10, 0.25f}); });
    site.paint(0xe8e0d0).box({0, 4.6f, 0}, {6.6f, 3, 0.3f});
    BothWays(site, [&] {
        // The two signs meet at a height of 4.3, and both lie 0.02 in front of the board's face at
        // -0.15.
        Signboard(site, "WAKE UP", {0, 5.1f, -0.17f}, {6.2f, 1.6f}, Glowing(0x2c8898), Glowing(0xfff4d8));
        Signboard(site, "BEAN COFFEE", {0, 3.8f, -0.17f}, {6.2f, 1}, Glowing(0x6c3c2c), Glowing(0xffd890));
    });
}

Obstacle Duct() {
    return {Obstacle::Kind::Hurdle, 0.8f, [](Site& site, vec3 size) {
                // The height follows size.y, unlike the other obstacles here, so the centre at
                // half of it rests the duct on the roof.
                site.paint(TIN).bevelBox({0, size.y / 2, 0}, size, 0.08f, BOTTOM);
                MarkObstacle(site, size, size.y / 2);
            }};
}

Obstacle Chiller() {
    return {
        Obstacle::Kind::Wall, 1.8f, [](Site& site, vec3 size) {
            site.paint(TIN).bevelBox({0, 1.1f, 0}, {size.x, 2.2f, size.z}, 0.1f, BOTTOM);
            // One cylinder runs through the whole box and sticks out 0.03 at both ends, which
            // gives a round fan on the front and on the back.
            site.paint(0x30343c).cylinder({0, 1.45f, -size.z / 2 - 0.03f}, {0, 1.45f, size.z / 2 + 0.03f}, 0.55f, 10);
            MarkObstacle(site, size, 0.5f);
        }};
}

Obstacle Stairhead() {
    return {Obstacle::Kind::Wall, 3, [](Site& site, vec3 size) {
                site.paint(BRICK).box({0, 1.3f, 0}, {size.x, 2.6f, size.z}, BOTTOM);
                site.paint(0x585060).box({0, 2.7f, 0}, {size.x + 0.3f, 0.2f, size.z + 0.3f});
                // The door is a box slightly deeper than the brickwork, so it shows 0.025 proud on
                // both faces.
                site.paint(0x486070).box({0, 1, 0}, {1, 2, size.z + 0.05f}, BOTTOM);
                MarkObstacle(site, size, 2.3f);
            }};
}

void RoofAccess(Site& site) {
    site.mirrored([&](int) {
        site.paint(0x484c58).beam({6.6f, 0, 0.4f}, {6.6f, 7, 0.4f}, vec2(0.12f));
        site.beam({6.6f, 6.5f, 0.4f}, {5.4f, 6.5f, 0.4f}, vec2(0.06f));
        site.paint(Glowing(0xff4038)).sphere({6.6f, 7.1f, 0.4f}, vec3(0.15f), 5, 2);
        // The halo sits 0.3 in front of its lamp, which keeps the sphere from cutting through it.
        site.halo({6.6f, 7.1f, 0.1f}, Color(0xff4038).withAlpha(0.6f), 1.2f);
    });
    // Set only after the mirrored masts are drawn, because it shifts everything that follows:
    // there is one tank, off to the left.
    const auto aside = site.at({-3.5f, 0, 2.2f});
    site.paint(WOOD).cylinder({0, 0, 0}, {0, 2.4f, 0}, 1.4f, 8, BOTTOM);
    site.paint(0x585060).cone({0, 2.4f, 0}, {0, 3.3f, 0}, 1.6f, 0, 8, BOTTOM);
}

}  // namespace

Scenery Roofs() {
    const auto neighbours = [](Site& site, const Area& area) {
        Towers(site, area, -5, 4, {0xa88080, 0x8890b0, 0xc0a890}, FOG, 0xffe8b0);
    };
    // The same gap serves as the barrier and twice in "drops", at 11 and 24.5 over all lanes, with
    // the water tower at 18 on the roof between them.
    const Obstacle drop = Gap(BRICK, 0x30283c, HALF);
    return {.name = "Roofs",
            .scene = "scene_sectors_loc6_daily",
            .roadHalfWidth = HALF,
            .floorHalfWidth = HALF,
            .lighting = {.sky = 0xb8b4d0, .ground = 0x9888a0, .sun = 0x886040, .toSun = {-0.6f, 0.5f, -0.2f}},
            .atmosphere = {.fog = FOG, .ambientSky = 0xc0bcd0, .ambientGround = 0x807888, .sun = 0x705038},
            .sky = DawnSky,
            .dressing = DressingOf({HALF,
                                    [](Site& site, float length) {
                                        Felt(site, {{-HALF, 0}, {HALF, length}});
                                    },
                                    [](Site& site) {
                                        Felt(site, {vec2(-HALF), vec2(HALF)});
                                    },
                                    Parapet, neighbours,
                                    [](Site& site) {
                                        SafeHouse(site, {.wall = 0xa88080,
                                                         .trim = 0xd0c8c0,
                                                         .sign = "ROOF ACCESS",
                                                         .crown = RoofAccess,
                                                         .porch = RoofClutter});
                                    }}),
            .door = RollerDoor(),
            .props = {Carton(), Dustbin()},
            .pieces = PiecesOf(
                {.wall = Chiller(),
                 .otherWall = Stairhead(),
                 .wideWall = Stairhead(),
                 .hurdle = Duct(),
                 .otherHurdle = Duct(),
                 .pit = Trench(BRICK, 0x30283c),
                 .barrier = drop,
                 .landmark = WaterTower,
                 .otherLandmark = Billboard,
                 .leftOut = {"hole", "slalom", "steps"},
                 .own = {{.name = "drops",
                          .length = 36,
                          .hazards = {{drop, ALL_LANES, 11}, {drop, ALL_LANES, 24.5f}},
                          .dress = At(18, WaterTower)},
                         {.name = "skylights",
                          .length = 36,
                          .hazards = {{Trench(TIN, 0xffd890), LEFT_LANE, 9},
                                      {Trench(TIN, 0xffd890), RIGHT_LANE, 9},
                                      {Chiller(), MIDDLE_LANE, 27}}},
                         {.name = "vents",
                          .length = 36,
                          .hazards = {
                              {Duct(), LEFT_LANES, 11}, {Chiller(), RIGHT_LANE, 11}, {Duct(), RIGHT_LANES, 25}}}}})};
}

}  // namespace baker::streets
