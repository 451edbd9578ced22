/*
 * Turns short descriptions of a place into the full structures that a Scenery needs. DressingOf
 * spreads one Landscape over sides, corners, crossing and finish, and PiecesOf builds the list of
 * streets from a StreetKit. What they return holds lambdas with their own copies, so it stays
 * valid when the description is gone. The other functions are drawing helpers that the sceneries
 * call from their callbacks, in metres, with the runner coming from negative z.
 */
#include "recipes/streets/places/landscape.h"

#include <algorithm>

#include "recipes/streets/night_city/dressing.h"
#include "recipes/streets/parts/furniture.h"
#include "recipes/streets/parts/obstacles.h"
#include "recipes/streets/parts/signs.h"

namespace baker::streets {
namespace {

// DressingOf fills the land from this distance outwards, so a safe house drawn by a scenery must
// be as wide as this or a gap shows beside it.
constexpr float SAFE_HOUSE_HALF_WIDTH = 8;

// Rounds to the nearest count: 30 m in steps of 6.5 gives 5. The lower limit of 1 keeps short
// stretches from staying empty and the callers from dividing by zero.
int CellsIn(float length, float cellSize) { return std::max(1, int(std::round(length / cellSize))); }

void InnerCorner(Site& site, const Landscape& land) {
    land.fill(site, {vec2(land.halfWidth), vec2(ARM_LENGTH)});
    // The first pass lines the road along z. The second starts at the far end of the other arm,
    // where a turn of -90 degrees makes local z run back towards the corner, so that its edge lies
    // on z = `halfWidth`. Both stop where the two edges meet.
    for (const auto& [start, yaw] : {std::pair(vec3(0, 0, land.halfWidth), 0), {vec3(ARM_LENGTH, 0, 0), -90}}) {
        const auto road = site.at(start, {0, yaw, 0});
        land.edge(site, ARM_LENGTH - land.halfWidth);
    }
}

}  // namespace

Drawing At(float z, Drawing draw) {
    // Both values are captured by copy because the result outlives this call. `draw` must not be
    // empty: the wrapper would still look like a drawing, and calling it would throw
    // std::bad_function_call.
    return [=](Site& site) {
        const auto place = site.at({0, 0, z});
        draw(site);
    };
}

Dressing DressingOf(const Landscape& land) {
    return {.road = land.road,
            .side =
                [land](Site& site, float length) {
                    land.fill(site, {{land.halfWidth, 0}, {ARM_LENGTH, length}});
                    land.edge(site, length);
                },
            .crossing = land.crossing,
            .innerCorner = [land](Site& site) { InnerCorner(site, land); },
            .outerCorner =
                [land](Site& site) {
                    land.fill(site, {vec2(land.halfWidth), vec2(ARM_LENGTH)});
                },
            .deadEnd =
                [](Site& site, Ways ways) {
                    const auto beforeTheEdge = site.at({0, 0, -0.5f});
                    TurnBarricade(site, 7, ways);
                },
            .safeHouse =
                [land](Site& site) {
                    // Without a finish of its own, the landscape gets the one from the night city.
                    // The fills on both sides then close the view beyond the front.
                    land.safeHouse ? land.safeHouse(site) : night_city::SafeHouse(site);
                    land.fill(site, {{SAFE_HOUSE_HALF_WIDTH, 0}, {ARM_LENGTH, 12}});
                    land.fill(site, {{-ARM_LENGTH, 0}, {-SAFE_HOUSE_HALF_WIDTH, 12}});
                }};
}

void Scatter(Site& site, const Area& area, float cellSize, const std::function<void(Site&)>& draw) {
    const int columns = CellsIn(area.size().x, cellSize), rows = CellsIn(area.size().y, cellSize);
    for (int i = 0; i < columns * rows; ++i) {
        const int column = i % columns, row = i / columns;
        // Staying between 0.35 and 0.75 of the cell keeps neighbours at least 0.6 of a cell apart,
        // while the rows still look uneven. The y of these vectors is z on the site.
        const vec2 cell{float(column) + site.dice.between(0.35f, 0.75f), float(row) + site.dice.between(0.35f, 0.75f)};
        const vec2 spot = area.low + area.size() * cell / vec2(columns, rows);
        const auto place = site.at({spot.x, 0, spot.y}, {0, site.dice.spread(180), 0});
        draw(site);
    }
}

void Along(Site& site, float x, float length, float step, const std::function<void(Site&)>& draw) {
    const int count = CellsIn(length, step);
    for (int i = 0; i < count; ++i) {
        // Starting 0.3 of a step in leaves 0.7 of a step at the end, so the spacing carries on
        // over the seam to a next stretch with the same step. A length of 30 with a step of 5
        // gives 1.5, 6.5 and so on up to 26.5.
        const auto place = site.at({x, 0, length * (float(i) + 0.3f) / float(count)}, {0, 90, 0});
        draw(site);
    }
}

std::vector<Piece> PiecesOf(const StreetKit& kit) {
    using enum Piece::Kind;
    // The positions leave a way through: "single" keeps both outer lanes free and "narrows" one
    // lane. "leap" covers the whole road, so a wall must not be passed as the barrier.
    std::vector<Piece> streets{
        {.name = "start", .kind = Start, .dress = At(22, kit.landmark)},
        {.name = "open", .dress = At(15, kit.otherLandmark), .zombies = 7, .props = 4},
        {.name = "single", .hazards = {{kit.wall, MIDDLE_LANE, 15}}, .dress = At(15, kit.landmark)},
        {.name = "narrows", .hazards = {{kit.wideWall, LEFT_LANES, 15}}, .zombies = 5},
        {.name = "slalom", .length = 36, .hazards = {{kit.otherWall, LEFT_LANE, 9}, {kit.wall, RIGHT_LANE, 27}}},
        {.name = "hole", .hazards = {{kit.pit, LEFT_LANES, 15}, {kit.hurdle, RIGHT_LANE, 15}}},
        {.name = "steps",
         .hazards = {{kit.hurdle, RIGHT_LANES, 8}, {kit.otherHurdle, LEFT_LANES, 22}},
         .dress = At(15, kit.otherLandmark)},
        {.name = "blaze", .length = 36, .hazards = {{BurningFuel(), RIGHT_LANES, 9}, {kit.otherWall, MIDDLE_LANE, 27}}},
        {.name = "leap", .hazards = {{kit.barrier, ALL_LANES, 15}}},
    };
    // Names are compared exactly, and one that matches nothing is ignored without notice. This
    // runs before the other lists are added, so it cannot remove turns, junctions, the finish or a
    // scenery's own streets.
    std::erase_if(streets,
                  [&](const Piece& piece) { return std::ranges::find(kit.leftOut, piece.name) != kit.leftOut.end(); });
    streets.insert(streets.end(), kit.own.begin(), kit.own.end());
    std::vector<Piece> others{
        {.name = "leftTurn", .kind = LeftTurn, .weight = 0.7f, .zombies = 4, .props = 2},
        {.name = "rightTurn", .kind = RightTurn, .weight = 0.7f, .zombies = 4, .props = 2},
        {.name = "tJunction", .kind = TJunction, .weight = 0.6f},
        {.name = "crossroads", .kind = Crossroads, .weight = 0.6f, .zombies = 8},
        {.name = "finish", .kind = Finish, .length = 32},
    };
    streets.insert(streets.end(), others.begin(), others.end());
    return streets;
}

void SafeHouse(Site& site, const SafeHouseLook& look) {
    constexpr float HALF = SAFE_HOUSE_HALF_WIDTH, HEIGHT = 11, JAMB = DOOR_SIZE.x / 2;
    constexpr Color SAFE_GREEN = 0x50f080;
    site.detail(1.6f).paint(look.wall);
    // The flags name the faces to leave out. The underside of this block stays because the runner
    // sees it over the door, while its sides are hidden by the neighbouring blocks and its top by
    // the trim.
    site.block({-JAMB, DOOR_SIZE.y, 0}, {JAMB, HEIGHT, 0.8f}, FRONT | TOP | LEFT | RIGHT);
    site.mirrored([&](int) { site.block({JAMB, 0, 0}, {HALF, HEIGHT, 0.8f}, FRONT | TOP | BOTTOM | RIGHT); });
    site.detail(0).paint(look.trim).box({0, HEIGHT, 0}, {2 * HALF, 0.6f, 0.8f}, TOP);
    site.box({0, DOOR_SIZE.y + 0.3f, -0.3f}, {DOOR_SIZE.x + 1.2f, 0.5f, 0.6f}, FRONT);
    // The lit box is 0.2 m larger than the board in both directions, which leaves a green rim of
    // 0.1 m. The board stands 0.03 m in front of it, so the two surfaces do not flicker through
    // each other.
    site.paint(Glowing(SAFE_GREEN * 0.7f)).box({0, 5, -0.1f}, {8.2f, 1.7f, 0.2f}, FRONT);
    Signboard(site, look.sign, {0, 5, -0.23f}, {8, 1.5f}, Glowing(0x0c2418), Glowing(Mix(SAFE_GREEN, 0xffffff, 0.4f)));
    site.halo({0, 5, -1}, SAFE_GREEN.withAlpha(0.3f), 11).lamp({0, 5, -2.5f}, SAFE_GREEN * 0.7f, 7);
    site.mirrored([&](int) {
        Stripes(site, {JAMB + 0.25f, DOOR_SIZE.y / 2, -0.03f}, {0.5f, DOOR_SIZE.y});
        site.paint(Glowing(0xfff4d8)).box({JAMB + 1.6f, 3.5f, -0.25f}, {0.6f, 0.35f, 0.5f}, FRONT);
        site.halo({JAMB + 1.6f, 3.5f, -0.8f}, Color(0xfff0d0).withAlpha(0.7f), 2.6f);
        site.lamp({JAMB + 0.6f, 3, -3}, Color(0xfff0d0) * 0.8f, 7.5f);
        site.paint(look.trim).box({HALF - 0.3f, HEIGHT / 2, -0.15f}, {0.6f, HEIGHT, 0.3f}, FRONT | TOP | BOTTOM);
        // Opened last, as what precedes it is placed from the middle of the door. The porch is
        // drawn once for each side.
        const auto nest = site.at({JAMB + 1.9f, 0, -2.2f}, {0, -14, 0});
        look.porch ? look.porch(site) : Sandbags(site, 2.8f, 5);
    });
    if (look.crown) {
        // The trim is 0.6 m high about the top of the wall, so its upper edge, and the floor of
        // the crown, is at 11.3 m.
        const auto top = site.at({0, HEIGHT + 0.3f, 0.4f});
        look.crown(site);
    }
    site.reserve({{-HALF, -4}, {HALF, 0}});
    SafeRoom(site);
}

void MarkObstacle(Site& site, vec3 size, float height) {
    BothWays(site, [&] {
        // `height` is the middle of the band and counts from the scope of the caller. A caller
        // that has moved up to a car's roof therefore passes a negative value.
        Stripes(site, {0, height, -size.z / 2 - 0.04f}, {size.x, 0.32f});
        site.lamp({0, 1.6f, -size.z / 2 - 1.5f}, Color(0xffb060) * 0.5f, 4.5f);
    });
}

Obstacle Gap(Color edge, Color depths, float halfWidth) {
    return {Obstacle::Kind::Chasm, 3, [=](Site& site, vec3 size) {
                constexpr float LIP = 0.5f, DEPTH = 14;
                BothWays(site, [&] {
                    // From either end the runner sees the wall on the far side of the gap, so each
                    // pass draws that one. For a gap of 3 m it stands at z = 1.5, with its striped
                    // lip from 1.5 to 2.
                    const float z = size.z / 2;
                    site.gradient({{{-halfWidth, 0, z}, edge},
                                   {{halfWidth, 0, z}, edge},
                                   {{halfWidth, -2, z}, Glowing(depths)},
                                   {{-halfWidth, -2, z}, Glowing(depths)}});
                    // Carries on where the fade ends: centred at -8 and 12 m high, it reaches from
                    // -2 down to -14.
                    site.paint(Glowing(depths)).panel({0, -1 - DEPTH / 2, z}, {2 * halfWidth, DEPTH - 2});
                    // Lays the upright stripes flat on the road, raised by twice the paint height
                    // to stay clear of what is painted there.
                    const auto flat = site.at({0, 2 * PAINT_HEIGHT, z + LIP / 2}, {90, 0, 0});
                    Stripes(site, vec3(0), {2 * halfWidth, LIP});
                });
            }};
}

}  // namespace baker::streets
