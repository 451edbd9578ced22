/*
 * Builds the raised motorway at sunset, jammed with cars, over a city that fills the space beside
 * the deck. Overpass() assembles the Scenery from callbacks: DressingOf takes the deck, its
 * shoulder and the towers, and PiecesOf takes obstacles and gantries. The deck can have gaps, so
 * the guard rail asks the site for holes before it draws a span. Colours of the cars are picked
 * while drawing, so one obstacle can look different each time it is placed.
 */
#include "recipes/streets/parts/furniture.h"
#include "recipes/streets/parts/obstacles.h"
#include "recipes/streets/parts/roads.h"
#include "recipes/streets/parts/signs.h"
#include "recipes/streets/parts/sky.h"
#include "recipes/streets/places/landscape.h"
#include "recipes/streets/places/places.h"
#include "recipes/streets/places/towers.h"

namespace baker::streets {
namespace {

// Its half width also sets the rail, the gantry and the width of the gaps, so these follow when
// the deck is made wider.
constexpr Tarmac DECK{.halfWidth = 5.8f, .surface = 0x686068, .lines = 0xe0d8c0};
constexpr Color FOG = 0xe88c68, CONCRETE = 0xb8a8a0, STEEL = 0x8890a0;
constexpr Color PAINTWORK[] = {0x9a4a44, 0x4c74a0, 0x5c8470, 0xc0b8b0, 0x7c5890};

Mesh SunsetSky() {
    Sky sky(FOG, {{6, 0xf8a860}, {14, 0xe87870}, {30, 0x8c5090}, {90, 0x382c68}});
    sky.disc({10, 9}, 3.6f, 0xfff0b0, 12).clouds(12, 11, 22, 0xb85878);
    return sky.skyline(2, 7, 0xc46c68).mesh();
}

/// In short lengths, which stop at a gap in the deck.
void GuardRail(Site& site, float length) {
    constexpr float X = DECK.halfWidth;
    // Rounds down and then stretches the spans to fit: 32 m gives 10 spans of 3.2 m. The length
    // must be at least 3 m to give a span.
    const int spans = int(length / 3);
    const float span = length / float(spans);
    for (int i = 0; i < spans; ++i) {
        const float z = span * (float(i) + 0.5f);
        // Looks just inside the edge of the deck. Rail, parapet and post of a span go together, so
        // nothing is left standing over a hole.
        if (site.hasHoleIn(Area::Around({X - 0.5f, z}, {0.5f, span - 0.2f}))) continue;
        site.paint(CONCRETE).box({X + 0.2f, -0.45f, z}, {0.4f, 1.7f, span}, BOTTOM);
        site.paint(STEEL).box({X + 0.1f, 0.9f, z}, {0.1f, 0.28f, span}, FRONT | BACK | BOTTOM);
        site.box({X + 0.22f, 0.7f, z}, {0.12f, 0.6f, 0.12f}, BOTTOM);
    }
}

void Shoulder(Site& site, float length) {
    GuardRail(site, length);
    Along(site, DECK.halfWidth + 0.2f, length, 30, [](Site& pole) { StreetLamp(pole, 0xffd8a0); });
    // Short stretches get no cars, because the places below count from both ends and would run
    // into each other. At 14 m the first two would be 2.5 m apart, less than a car's length.
    if (site.distant || length < 25) return;
    // For 30 m these are 3, 21.5 and 27, which leaves about 1 m between the last two cars. One
    // place in four stays empty on average.
    for (const float z : {3.0f, length - 8.5f, length - 3}) {
        if (site.dice.chance(0.25f)) continue;
        const auto jammed = site.at({4.6f, 0, z}, {0, site.dice.spread(6), 0});
        Car(site, {site.dice.pick(PAINTWORK), Vehicle::Livery::Plain, site.dice.chance(0.3f)});
    }
}

void Gantry(Site& site, const char* left, const char* right) {
    constexpr float BEAM = 6.4f;
    for (const float y : {BEAM - 0.4f, BEAM + 0.4f})
        site.paint(STEEL).box({0, y, 0}, {2 * DECK.halfWidth + 0.6f, 0.18f, 0.18f});
    site.mirrored([&](int) {
        // The post stands just outside the deck, from 5.83 m outwards, and reaches from the ground
        // to 7 m, past the upper beam at 6.8.
        site.box({DECK.halfWidth + 0.2f, BEAM / 2 + 0.3f, 0}, {0.35f, BEAM + 0.6f, 0.35f}, BOTTOM);
    });
    BothWays(site, [&] {
        // Boards 4.4 m wide at 2.5 m to each side leave 0.6 m between them. They stand clear of
        // the beams, whose faces are at 0.09 m.
        Signboard(site, left, {-2.5f, BEAM, -0.15f}, {4.4f, 1.6f}, Glowing(0x1c6848), Glowing(0xf0f0e0));
        Signboard(site, right, {2.5f, BEAM, -0.15f}, {4.4f, 1.6f}, Glowing(0x24488c), Glowing(0xf0f0e0));
    });
}

/// A car of the jam, left where it stalled, nose to tail with another.
Obstacle JammedCars() {
    return {Obstacle::Kind::Wall, 4.4f, [](Site& site, vec3 size) {
                {
                    // Closed before the stripes are drawn, so the car may stand askew while its
                    // markings stay square to the lane.
                    const auto skewed = site.at(vec3(0), {0, site.dice.spread(8), 0});
                    Car(site, {site.dice.pick(PAINTWORK), Vehicle::Livery::Plain, true});
                }
                const auto onTheRoof = site.at({0, 1.45f, 0});
                Stripes(site, {0, 0.42f, 0}, {1.5f, 0.3f});
                // Measured from the roof, this is 1.45 - 0.8 = 0.65 m above the deck.
                MarkObstacle(site, size, -0.8f);
            }};
}

/// A toll booth, its barrier arm raised.
void TollBooth(Site& site) {
    site.paint(CONCRETE).box({0, 0.1f, 0.4f}, {1.8f, 0.2f, 2.6f}, BOTTOM);
    site.paint(0x4c74a0).box({0, 1.3f, 0.4f}, {1.3f, 2.2f, 1.8f}, BOTTOM);
    // The lit band is 4 cm wider than the booth but shorter than it is deep, so it shows as a
    // window on the two sides.
    site.paint(Glowing(0xffe8b0)).box({0, 1.6f, 0.4f}, {1.34f, 0.7f, 1.5f}, TOP | BOTTOM);
    site.paint(STEEL).box({0, 2.5f, 0.4f}, {1.6f, 0.2f, 2.1f});
    const auto arm = site.at({-0.9f, 1.1f, -0.6f}, {0, 0, 70});
    Stripes(site, {-1.4f, 0, 0}, {2.8f, 0.16f}, Glowing(HAZARD_YELLOW), Glowing(0xd82820));
}

void DepotRoof(Site& site) {
    site.paint(STEEL).box({0, 1.2f, 0}, {16, 0.2f, 0.3f});
    site.mirrored([&](int) {
        site.box({6.5f, 0.6f, 0}, {0.25f, 1.2f, 0.25f}, BOTTOM);
        site.paint(Glowing(0xffb040)).sphere({6.5f, 1.45f, 0}, vec3(0.2f), 5, 2);
        // Sets the steel paint again because this body runs once for each side. Without it the
        // second post would come out in the glowing orange of the first lamp.
        site.halo({6.5f, 1.45f, -0.3f}, HAZARD_ORANGE.withAlpha(0.7f), 1.6f).paint(STEEL);
    });
    BothWays(site, [&] {
        Signboard(site, "TOLL 9", {0, 1.2f, -0.2f}, {4.4f, 1.4f}, Glowing(0x24488c), Glowing(0xf0f0e0));
    });
}

}  // namespace

Scenery Overpass() {
    // Gives Towers the signature that the landscape expects of its fill. The towers take the same
    // FOG as the sky and the air, so a new haze needs one change.
    const auto cityBelow = [](Site& site, const Area& area) {
        Towers(site, area, -9, -1.5f, {0x9c7080, 0x806888, 0xb08878}, FOG, 0xffd890);
    };
    // A gap is drawn as wide as the half width it is given, so it has to be the deck's own. In
    // "gaps" the middles are 13.5 m apart, which leaves 10.5 m of deck between two gaps of 3 m to
    // land on and jump again. In "breach" no lane is free: the car blocks the left one and the
    // trench takes the others.
    return {
        .name = "Overpass",
        .scene = "scene_sectors_loc3",
        .roadHalfWidth = DECK.halfWidth,
        .floorHalfWidth = DECK.halfWidth,
        .lighting = {.sky = 0xb898b0, .ground = 0x987078, .sun = 0xa86830, .toSun = {0.6f, 0.5f, 0.3f}},
        .atmosphere = {.fog = FOG, .ambientSky = 0xc8b0b8, .ambientGround = 0x886870, .sun = 0x805030},
        .sky = SunsetSky,
        .dressing = DressingOf(
            {DECK.halfWidth, [](Site& site, float length) { Road(site, DECK, length); },
             [](Site& site) { RoadCrossing(site, DECK); }, Shoulder, cityBelow,
             [](Site& site) {
                 SafeHouse(
                     site,
                     {.wall = CONCRETE, .trim = STEEL, .sign = "SAFE DEPOT", .crown = DepotRoof, .porch = TollBooth});
             }}),
        .door = RollerDoor(),
        .props = {TrafficCone(), Carton()},
        .pieces = PiecesOf(
            {.wall = StalledVan({.body = 0xd89030, .lightsOn = true}),
             .otherWall = BurningWreck(),
             .wideWall = CrashedBus({.body = 0xd07828}),
             .hurdle = ConcreteBarrier(),
             .otherHurdle = Trestle(),
             .pit = Trench(CONCRETE, 0x40242c),
             .barrier = Gap(CONCRETE, 0x40242c, DECK.halfWidth),
             .landmark = [](Site& site) { Gantry(site, "< PARK", "DOCKS >"); },
             .otherLandmark = [](Site& site) { Gantry(site, "EXIT 9", "NO ENTRY"); },
             .leftOut = {"leap", "slalom", "narrows"},
             .own = {{.name = "jam",
                      .length = 36,
                      .hazards = {{JammedCars(), LEFT_LANE, 9},
                                  {JammedCars(), RIGHT_LANE, 9},
                                  {JammedCars(), MIDDLE_LANE, 27}}},
                     {.name = "gaps",
                      .length = 36,
                      .hazards = {{Gap(CONCRETE, 0x40242c, DECK.halfWidth), ALL_LANES, 11},
                                  {Gap(CONCRETE, 0x40242c, DECK.halfWidth), ALL_LANES, 24.5f}}},
                     {.name = "breach",
                      .hazards = {{Trench(CONCRETE, 0x40242c), RIGHT_LANES, 15}, {JammedCars(), LEFT_LANE, 15}}}}})};
}

}  // namespace baker::streets
