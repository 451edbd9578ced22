#include "recipes/streets/places/landscape.h"

#include "recipes/streets/night_city/dressing.h"
#include "recipes/streets/parts/obstacles.h"
#include "recipes/streets/parts/signs.h"

namespace baker::streets {
namespace {

constexpr float SAFE_HOUSE_HALF_WIDTH = 8;

int CellsIn(float length, float cellSize) { return std::max(1, int(std::round(length / cellSize))); }

Drawing At(float z, Drawing draw) {
    return [=](Site& site) {
        const auto place = site.at({0, 0, z});
        draw(site);
    };
}

void InnerCorner(Site& site, const Landscape& land) {
    land.fill(site, {vec2(land.halfWidth), vec2(ARM_LENGTH)});
    for (const auto& [start, yaw] : {std::pair(vec3(0, 0, land.halfWidth), 0), {vec3(ARM_LENGTH, 0, 0), -90}}) {
        const auto road = site.at(start, {0, yaw, 0});
        land.edge(site, ARM_LENGTH - land.halfWidth);
    }
}

}  // namespace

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
                    night_city::SafeHouse(site);
                    land.fill(site, {{SAFE_HOUSE_HALF_WIDTH, 0}, {ARM_LENGTH, 12}});
                    land.fill(site, {{-ARM_LENGTH, 0}, {-SAFE_HOUSE_HALF_WIDTH, 12}});
                }};
}

void Scatter(Site& site, const Area& area, float cellSize, const std::function<void(Site&)>& draw) {
    const int columns = CellsIn(area.size().x, cellSize), rows = CellsIn(area.size().y, cellSize);
    for (int i = 0; i < columns * rows; ++i) {
        const int column = i % columns, row = i / columns;
        const vec2 cell{float(column) + site.dice.between(0.35f, 0.75f), float(row) + site.dice.between(0.35f, 0.75f)};
        const vec2 spot = area.low + area.size() * cell / vec2(columns, rows);
        const auto place = site.at({spot.x, 0, spot.y}, {0, site.dice.spread(180), 0});
        draw(site);
    }
}

void Along(Site& site, float x, float length, float step, const std::function<void(Site&)>& draw) {
    const int count = CellsIn(length, step);
    for (int i = 0; i < count; ++i) {
        const auto place = site.at({x, 0, length * (float(i) + 0.3f) / float(count)}, {0, 90, 0});
        draw(site);
    }
}

std::vector<Piece> PiecesOf(const StreetKit& kit) {
    using enum Piece::Kind;
    return {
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
        {.name = "leftTurn", .kind = LeftTurn, .weight = 0.7f, .zombies = 4, .props = 2},
        {.name = "rightTurn", .kind = RightTurn, .weight = 0.7f, .zombies = 4, .props = 2},
        {.name = "tJunction", .kind = TJunction, .weight = 0.6f},
        {.name = "crossroads", .kind = Crossroads, .weight = 0.6f, .zombies = 8},
        {.name = "finish", .kind = Finish, .length = 32},
    };
}

void MarkObstacle(Site& site, vec3 size, float height) {
    BothWays(site, [&] {
        Stripes(site, {0, height, -size.z / 2 - 0.04f}, {size.x, 0.32f});
        site.lamp({0, 1.6f, -size.z / 2 - 1.5f}, Color(0xffb060) * 0.5f, 4.5f);
    });
}

Obstacle Gap(Color edge, Color depths, float halfWidth) {
    return {Obstacle::Kind::Chasm, 3, [=](Site& site, vec3 size) {
                constexpr float LIP = 0.5f, DEPTH = 14;
                BothWays(site, [&] {
                    const float z = size.z / 2;
                    site.gradient({{{-halfWidth, 0, z}, edge},
                                   {{halfWidth, 0, z}, edge},
                                   {{halfWidth, -2, z}, Glowing(depths)},
                                   {{-halfWidth, -2, z}, Glowing(depths)}});
                    site.paint(Glowing(depths)).panel({0, -1 - DEPTH / 2, z}, {2 * halfWidth, DEPTH - 2});
                    const auto flat = site.at({0, 2 * PAINT_HEIGHT, z + LIP / 2}, {90, 0, 0});
                    Stripes(site, vec3(0), {2 * halfWidth, LIP});
                });
            }};
}

}  // namespace baker::streets
