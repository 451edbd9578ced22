/*
 * Draws the houses, pavements, street furniture and landmarks of the city streets. Streets bundles
 * the functions for road, sides, crossing and corners into a Dressing for one hour, and the
 * landmarks at the end dress single pieces. Everything is drawn in the local frame of the Site: at
 * returns a scope that shifts and turns what follows until the variable holding it goes out of
 * scope, so those variables matter although nothing reads them. Random choices come from
 * site.dice, which makes the look depend on the order of the rolls. Large things reserve their
 * ground, and cars, lamps and clutter ask isFree before they are put down.
 */
#include "recipes/streets/night_city/dressing.h"

#include <vector>

#include "recipes/streets/parts/facades.h"
#include "recipes/streets/parts/furniture.h"
#include "recipes/streets/parts/obstacles.h"
#include "recipes/streets/parts/signs.h"

namespace baker::streets::night_city {
namespace {

using enum Building::Front;

constexpr float KERB = TARMAC.halfWidth;
// Houses stand on the building line or this far behind it. Pavements and cables reach equally far,
// so that no gap opens in front of a house that is set back.
constexpr float MAX_SET_BACK = 0.5f;
constexpr Color FLAGSTONES = 0x686872, KERBSTONE = 0x8c8c90, STEEL = 0x4c5668, SAFE_GREEN = 0x50f080;
constexpr Color WALLS[] = {0xa8665a, 0x8c7468, 0x6c7890, 0xb09878, 0x7c6484, 0x5c8080};
constexpr Color NEONS[] = {PINK, CYAN, VIOLET, RED};
constexpr Color CANVAS[] = {0xc8443c, 0x2c8868, 0x3868a8, 0xd88c28};
constexpr Color PAINTWORK[] = {0x8a3a34, 0x3c6488, 0x4c7460, 0xa8a49c, 0x6c4878};
constexpr const char* SHOPS[] = {"DINER", "PAWN", "DRUGS", "BOOKS", "PIZZA", "RADIO", "DELI", "TOOLS", "CAFE"};
constexpr const char* BLADES[] = {"BAR", "HOTEL", "EAT", "CLUB", "JAZZ", "OPEN", "POOL", "24H"};

// The initialisers run from top to bottom, so moving one changes the order of the rolls and with
// it every later building. Shop is listed three times in six to outweigh the other fronts. A
// litShare of 0 by day also tells the facade code to leave shop windows and entrances unlit.
Building AnyBuilding(Dice& dice, Hour hour, float width) {
    Building building{.width = width,
                      .storeys = dice.roll(2, 4),
                      .wall = dice.pick(WALLS),
                      .front = dice.pick({Shop, Shop, Shop, Shuttered, BoardedUp, Entrance}),
                      .sign = dice.pick(SHOPS),
                      .accent = hour == Hour::Night ? dice.pick(NEONS) : dice.pick(CANVAS),
                      .fireEscape = dice.chance(hour == Hour::Night ? 0.3f : 0.15f),
                      .litShare = hour == Hour::Night ? 0.42f : 0};
    // Has to wait until the front is known. The chance is rolled for shops alone, so other fronts
    // use up one roll less.
    building.awning = building.front == Shop && dice.chance(hour == Hour::Night ? 0.6f : 0.5f);
    return building;
}

void House(Site& site, Hour hour, float width, bool withNeon) {
    const Building building = AnyBuilding(site.dice, hour, width);
    // Positive z leads away from the road, so this moves the whole house back, flanks and neon
    // sign included.
    const auto setBack = site.at({0, 0, site.dice.pick({0.0f, MAX_SET_BACK})});
    Facade(site, building);
    Flanks(site, building);
    if (!withNeon) return;
    // The blade hangs near the right end of the front, just above the ground floor: at 3.85 on a
    // house 9.5 wide.
    const auto bracket = site.at({width / 2 - 0.9f, GROUND_FLOOR_HEIGHT + 0.4f, 0});
    NeonBlade(site, site.dice.pick(BLADES), building.accent);
}

/// A scope on the pavement that faces the road.
Mesh::Scope OnPavement(Site& site, float x, float z) { return site.at({x, KERB_HEIGHT, z}, {0, 90, 0}); }

void ParkedCar(Site& site, float z) {
    // A spot that is taken is simply left without a car; nothing is tried elsewhere.
    if (!site.isFree(Area::Around({KERB, z}, {2, 4.6f}))) return;
    const Vehicle car{site.dice.pick(PAINTWORK),
                      site.dice.chance(0.25f) ? Vehicle::Livery::Taxi : Vehicle::Livery::Plain, site.dice.chance(0.3f)};
    const float yaw = site.dice.pick({0.0f, 180.0f});
    // Tilt and turn are two nested scopes. The turn takes place inside the tilted frame, so the
    // car leans towards the same side of the road whether it faces 0 or 180 degrees. In a single
    // step the lean could change sides with the direction.
    const auto overTheKerb = site.at({KERB, KERB_HEIGHT / 2, z}, {0, 0, 4.5f});
    const auto abandoned = site.at(vec3(0), {0, yaw + site.dice.spread(7), 0});
    Car(site, car);
}

void Clutter(Site& site, float z) {
    // Asks for the same room whatever the thing will be, and before the roll, so a blocked spot
    // does not use up any dice.
    if (!site.isFree(Area::Around({KERB + 1, z}, {2, 3.6f}))) return;
    const int kind = site.dice.roll(0, 6);
    // Kinds 0 to 2 stand at the kerb, the others at the foot of the houses, 0.9 in front of the
    // building line. A new case has to be sorted to the right side of this 3, and the roll above
    // widened with it.
    const auto place = OnPavement(site, kind < 3 ? KERB + 0.7f : BUILDING_LINE - 0.9f, z);
    switch (kind) {
        case 0: return Hydrant(site);
        case 1: return BurningBarrel(site);
        case 2: return Railings(site, 3.6f);
        case 3: return Dumpster(site, 0x3c7458);
        case 4: return Bench(site);
        case 5: return PhoneBox(site, true);
        default: return RubbishBags(site);
    }
}

void Lamp(Site& site, Hour hour, float z) {
    if (!site.isFree(Area::Around({KERB + 0.5f, z}, vec2(1)))) return;
    const auto place = OnPavement(site, KERB + 0.5f, z);
    // By day the lamp still stands, but is given black as its light.
    StreetLamp(site, hour == Hour::Night ? LAMPLIGHT : Color(0x000000));
}

/// Lamps stand a quarter of the way along, so that those of the two sides take turns.
void Side(Site& site, Hour hour, float length) {
    Pavement(site, {{KERB, 0}, {BUILDING_LINE + MAX_SET_BACK, length}}, FLAGSTONES);
    Kerb(site, KERB, 0, length, KERBSTONE);
    // Counts the plots that Terrace builds. At night the second, the fifth and so on get a neon
    // blade, as 1 % 3 and 4 % 3 are both 1. The lambda holds the counter by reference, which works
    // because Terrace calls it before returning.
    int plot = 0;
    Terrace(site, BUILDING_LINE, length, 9.5f,
            [&](float width) { House(site, hour, width, plot++ % 3 == 1 && hour == Hour::Night); });
    Lamp(site, hour, length / 4);
    // Seen from afar, a side consists of pavement, kerb, houses and lamp; the rest would be too
    // small to matter.
    if (site.distant) return;
    // On a length of 30 this lies between 22.2 and 27, well past the lamp at 7.5. Lengths under
    // about 11.6 would turn the range upside down.
    const float kerbside = site.dice.between(length * 0.74f, length - 3);
    // By day the buses and barricades fill the streets, so they have fewer parked cars and less clutter.
    site.dice.chance(hour == Hour::Night ? 0.7f : 0.35f) ? ParkedCar(site, kerbside) : Clutter(site, kerbside);
    // On a length of 30 the tries at night are at 3, 11.4 and 17.1, which keeps them clear of the
    // lamp and of the kerbside spot above.
    const auto shares = hour == Hour::Night ? std::vector{0.1f, 0.38f, 0.57f} : std::vector{0.1f, 0.5f};
    for (const float share : shares) Clutter(site, length * share);
}

void Crossing(Site& site, Hour hour) {
    constexpr float ANCHOR = BUILDING_LINE + MAX_SET_BACK;
    RoadCrossing(site, TARMAC);
    if (hour == Hour::Day) return;
    // The lamp below hangs at the middle of this cable. Its upper end at 6.8 lies 1.2 under the
    // cable's ends at 8, the same 1.2 that is passed here, so these numbers change together.
    Cable(site, {-ANCHOR, 8, -ANCHOR}, {ANCHOR, 8, ANCHOR}, 1.2f);
    site.paint(STEEL).cone({0, 6.4f, 0}, {0, 6.8f, 0}, 0.5f, 0.1f, 6, BOTTOM | TOP);
    site.paint(Glowing(0xffe8c0)).sphere({0, 6.4f, 0}, {0.36f, 0.18f, 0.36f}, 6, 2);
    site.halo({0, 6.2f, 0}, LAMPLIGHT.withAlpha(0.8f), 3).lamp({0, 4, 0}, LAMPLIGHT * 1.7f, 8);
}

void InnerCorner(Site& site, Hour hour) {
    constexpr float WIDTH = ARM_LENGTH - BUILDING_LINE, MIDDLE = BUILDING_LINE + WIDTH / 2;
    // The two pavements form an L without overlapping: the first runs along one road for its full
    // length, the second starts at the building line and follows the other.
    Pavement(site, {{KERB, KERB}, {BUILDING_LINE, ARM_LENGTH}}, FLAGSTONES);
    Pavement(site, {{BUILDING_LINE, KERB}, {ARM_LENGTH, BUILDING_LINE}}, FLAGSTONES);
    Kerb(site, KERB, KERB, ARM_LENGTH, KERBSTONE);
    {
        // The other kerb is drawn as if along the first road and turned into place, hence the
        // negative range. The braces end the turn before the building is drawn.
        const auto otherRoad = site.at(vec3(0), {0, -90, 0});
        Kerb(site, KERB, -ARM_LENGTH, -KERB, KERBSTONE);
    }

    // One building serves both roads, so that height, wall and accent agree round the corner. The
    // front towards the first road is made a shop, and the second is picked after the first facade
    // is drawn.
    Building building = AnyBuilding(site.dice, hour, WIDTH);
    building.front = Shop;
    for (const auto& [place, yaw] :
         {std::pair(vec3(BUILDING_LINE, 0, MIDDLE), 90), {vec3(MIDDLE, 0, BUILDING_LINE), 0}}) {
        const auto front = site.at(place, {0, yaw, 0});
        Facade(site, building);
        building.front = site.dice.pick({Shuttered, Entrance, Shop});
    }
    site.detail(7).paint(building.wall * 0.8f);
    // The faces named are the ones left out: two are covered by the facades, and top and bottom
    // are not seen from the street. What remains are the two sides that turn away from the
    // crossing.
    site.block({BUILDING_LINE, 0, BUILDING_LINE}, {ARM_LENGTH, building.height(), ARM_LENGTH},
               LEFT | BACK | TOP | BOTTOM)
        .detail(0);

    Lamp(site, hour, 13);
    Clutter(site, 17);
    const auto corner = site.at({KERB + 0.6f, KERB_HEIGHT, KERB + 0.8f});
    TrafficLight(site, 3.6f);
}

/// A stair tower closes the gap between the two rows of houses.
void OuterCorner(Site& site) {
    // The tower walls stand at 6.6, a little in front of the building line, so they overlap the
    // house rows on both sides and leave no slit at the corner.
    constexpr float TOWER = BUILDING_LINE - 0.4f, HEIGHT = 12;
    Pavement(site, {vec2(KERB), vec2(TOWER)}, FLAGSTONES);
    site.detail(3).paint(WALLS[1]);
    // Together the two blocks make an L around a nook, and of each just the faces towards the
    // street are drawn. The barrel stands inside it at 5.7 both ways.
    site.block({KERB, 0, TOWER}, {TOWER, HEIGHT, TOWER + 2}, FRONT | RIGHT | TOP | BOTTOM);
    site.block({TOWER, 0, KERB}, {TOWER + 2, HEIGHT, TOWER}, FRONT | RIGHT | TOP | BOTTOM).detail(0);
    const auto nook = site.at({TOWER - 0.9f, KERB_HEIGHT, TOWER - 0.9f});
    BurningBarrel(site);
}

}  // namespace

// The front lies in the plane z = 0 and the street at negative z. One block above the door and two
// beside it leave an opening of exactly DOOR_SIZE; the door itself is not drawn here.
void SafeHouse(Site& site) {
    constexpr float HALF = BUILDING_LINE + 1, HEIGHT = 11, JAMB = DOOR_SIZE.x / 2;
    site.detail(1.6f).paint(0x8c9490);
    site.block({-JAMB, DOOR_SIZE.y, 0}, {JAMB, HEIGHT, 0.8f}, FRONT | TOP | LEFT | RIGHT);
    site.mirrored([&](int) { site.block({JAMB, 0, 0}, {HALF, HEIGHT, 0.8f}, FRONT | TOP | BOTTOM | RIGHT); });
    site.detail(0).paint(STEEL).box({0, HEIGHT, 0}, {2 * HALF, 0.6f, 0.8f}, TOP);
    site.box({0, DOOR_SIZE.y + 0.3f, -0.3f}, {DOOR_SIZE.x + 1.2f, 0.5f, 0.6f}, FRONT);
    // The glowing box is 8.2 by 1.7 behind a board of 8 by 1.5, so a rim of 0.1 shines all round.
    // The board sits 0.03 in front of it, so that the two do not flicker.
    site.paint(Glowing(SAFE_GREEN * 0.7f)).box({0, 5, -0.1f}, {8.2f, 1.7f, 0.2f}, FRONT);
    Signboard(site, "SAFE HOUSE", {0, 5, -0.23f}, {8, 1.5f}, Glowing(0x0c2418),
              Glowing(Mix(SAFE_GREEN, 0xffffff, 0.4f)));
    site.halo({0, 5, -1}, SAFE_GREEN.withAlpha(0.3f), 11).lamp({0, 5, -2.5f}, SAFE_GREEN * 0.7f, 7);

    // Holds nothing with writing on it, since a reflection would turn the letters round.
    site.mirrored([&](int) {
        Stripes(site, {JAMB + 0.25f, DOOR_SIZE.y / 2, -0.03f}, {0.5f, DOOR_SIZE.y});
        site.paint(Glowing(0xfff4d8)).box({JAMB + 1.6f, 3.5f, -0.25f}, {0.6f, 0.35f, 0.5f}, FRONT);
        site.halo({JAMB + 1.6f, 3.5f, -0.8f}, Color(0xfff0d0).withAlpha(0.7f), 2.6f);
        site.lamp({JAMB + 0.6f, 3, -3}, Color(0xfff0d0) * 0.8f, 7.5f);
        for (const float x : {1.6f, 4.8f}) {
            site.paint(Glowing(0xffc868)).panel({x, 8, -0.03f}, {1.6f, 1.2f});
            site.paint(0x6a5038).panel({x, 7.8f, -0.06f}, {2, 0.26f}).panel({x, 8.25f, -0.06f}, {2, 0.26f});
        }
        const auto nest = site.at({JAMB + 1.9f, 0, -2.2f}, {0, -14, 0});
        Sandbags(site, 2.8f, 5);
    });
    // Keeps cars and clutter off the last 4 units before the wall, over its whole width. It
    // affects calls to isFree that come later.
    site.reserve({{-HALF, -4}, {HALF, 0}});
    SafeRoom(site);
}

Dressing Streets(Hour hour) {
    // The lambdas take the hour by value, because they are called long after this function has
    // returned.
    return {.road = [](Site& site, float length) { Road(site, TARMAC, length); },
            .side = [hour](Site& site, float length) { Side(site, hour, length); },
            .crossing = [hour](Site& site) { Crossing(site, hour); },
            .innerCorner = [hour](Site& site) { InnerCorner(site, hour); },
            .outerCorner = OuterCorner,
            .deadEnd = [](Site& site, Ways ways) { TurnBarricade(site, 2 * KERB - 1, ways); },
            .safeHouse = SafeHouse};
}

void RailwayBridge(Site& site) {
    constexpr float DECK = 6.6f, HALF_WIDTH = 2.2f, SPAN = BUILDING_LINE + MAX_SET_BACK;
    // Covers the ground from house to house under the deck, so that no lamp or parked car asked
    // for later ends up inside a pillar.
    site.reserve({{-SPAN, -HALF_WIDTH}, {SPAN, HALF_WIDTH}});
    site.detail(2.5f)
        .paint(STEEL)
        .block({-SPAN, DECK, -HALF_WIDTH}, {SPAN, DECK + 1.3f, HALF_WIDTH}, TOP | LEFT | RIGHT)
        .detail(0);
    // Draws the side at negative z; BothWays repeats it for the opposite direction, so that the
    // name can be read from either end of the street, which a mirrored copy would not allow.
    BothWays(site, [&] {
        site.paint(STEEL * 1.3f);
        // Gives seven ribs, from -6 to 6. Steps of 2 are exact in float, so the last one is not
        // lost to rounding.
        for (float x = -6; x <= 6; x += 2)
            site.box({x, DECK + 0.65f, -HALF_WIDTH - 0.06f}, {0.16f, 1.3f, 0.12f}, FRONT | TOP);
        site.mirrored([&](int) {
            site.paint(STEEL).box({KERB + 1, DECK / 2, 0.3f - HALF_WIDTH}, {0.45f, DECK, 0.45f}, TOP | BOTTOM);
            site.beam({KERB + 1, DECK - 1.5f, 0.3f - HALF_WIDTH}, {KERB - 0.6f, DECK, 0.3f - HALF_WIDTH}, vec2(0.22f));
        });
        Signboard(site, "EAST LINE", {0, DECK + 0.65f, -HALF_WIDTH - 0.16f}, {5, 0.9f}, Glowing(0x14485c),
                  Glowing(0xc8f4ff));
    });
    site.paint(Glowing(0xd0f8ff)).box({0, DECK - 0.06f, 0}, {2.4f, 0.12f, 0.2f}, TOP);
    site.lamp({0, DECK - 2, 0}, CYAN * 1.3f, 8);
    site.halo({0, DECK - 0.3f, 0}, CYAN.withAlpha(0.5f), 4);

    // Turned by 90 degrees to stand along the deck and across the road. It starts 0.2 below the
    // upper edge of the deck, which hides its underside.
    const auto train = site.at({-1.5f, DECK + 1.1f, 0}, {0, 90, 0});
    Bus(site, {.body = 0x3c6488, .lightsOn = true});
}

void Lanterns(Site& site) {
    constexpr float REACH = BUILDING_LINE + MAX_SET_BACK;
    // Each string hangs askew, 1.5 forward on one side and back on the other, so the whole takes
    // up z from -8.5 to 8.5 and needs a piece with that much room around its centre.
    for (const float z : {-7, 0, 7}) {
        Cable(site, {-REACH, 7, z - 1.5f}, {REACH, 7, z + 1.5f}, 1.3f, {RED, LAMPLIGHT, PINK});
        site.lamp({0, 4.5f, z}, Color(0xff6a50) * 0.7f, 7);
    }
}

void QuarantineGantry(Site& site) {
    constexpr float BEAM = 6.2f;
    site.reserve(Area::Around(vec2(0), {2 * BUILDING_LINE, 0.4f}));
    site.paint(STEEL).box({0, BEAM, 0}, {2 * KERB + 1.6f, 0.3f, 0.3f});
    // The posts stand 0.7 beyond the kerb, which leaves the full width of the road open.
    site.mirrored([&](int) { site.box({KERB + 0.7f, BEAM / 2, 0}, {0.3f, BEAM, 0.3f}, TOP | BOTTOM); });
    BothWays(site, [&] {
        Signboard(site, "QUARANTINE", {0, BEAM + 0.1f, -0.2f}, {7.6f, 1.3f}, Glowing(0x481414), Glowing(0xffd8c8));
        Stripes(site, {0, BEAM - 0.7f, -0.2f}, {7.6f, 0.3f});
    });
    site.lamp({0, 4.5f, 0}, RED * 0.9f, 8);
}

void Cinema(Site& site) {
    constexpr float HALF = 3, REACH = 3;
    // After the turn, negative z points at the road, so the canopy reaches 3 units out from the
    // wall, to x = 4.5. Its lowest edge is at 4.1, and it reserves no ground beneath.
    const auto front = site.at({BUILDING_LINE + MAX_SET_BACK, 4.3f, 0}, {0, 90, 0});
    site.paint(Glowing(0xc03850)).block({-HALF, -0.1f, -REACH}, {HALF, 1.5f, 0}, FRONT | BOTTOM);
    site.paint(Glowing(0xffd890)).block({-HALF, -0.2f, -REACH}, {HALF, -0.1f, 0}, FRONT | TOP);
    Signboard(site, "LAST SHOW", {0, 0.7f, -REACH - 0.02f}, {2 * HALF - 0.4f, 1.1f}, Glowing(0xfff0c8), Glowing(SOOT));
    for (const float side : {-1, 1}) {
        // Turns each end board outwards, by -90 degrees on the right and 90 on the left, and sets
        // it 0.02 off the canopy so that the surfaces do not coincide.
        const auto end = site.at({side * (HALF + 0.02f), 0.7f, -REACH / 2}, {0, -90 * side, 0});
        Signboard(site, "CINEMA", vec3(0), {REACH - 0.3f, 1.1f}, Glowing(0xfff0c8), Glowing(0xa02038));
        site.halo({0, 0, -0.5f}, LAMPLIGHT.withAlpha(0.35f), 5);
    }
    site.lamp({0, -1, -REACH}, Color(0xffd890) * 1.5f, 8);
}

}  // namespace baker::streets::night_city
