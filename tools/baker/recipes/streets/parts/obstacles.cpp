/*
 * Builds the hazards of a street, the barricade at a turn, and the door and room of a finish. The
 * functions that return an Obstacle draw nothing themselves: they pack a kind, a figure and a
 * callback, which later gets a site and the size to fill. Those callbacks therefore hold copies of
 * what they need, as the arguments are gone by then. Small helpers give them a common look, with
 * stripes and lamps on both ends and a split into lanes where a shape should repeat instead of
 * stretch.
 */
#include "recipes/streets/parts/obstacles.h"

#include "recipes/streets/parts/furniture.h"
#include "recipes/streets/parts/signs.h"

namespace baker::streets {
namespace {

using enum Obstacle::Kind;

constexpr Color STEEL = 0x565c68, CONCRETE = 0xb4b0a8, BONE = 0xf0e8d4;

void WarningLight(Site& site, vec3 place) {
    site.paint(Glowing(0xffb040)).sphere(place, vec3(0.13f), 5, 2);
    site.halo(place, HAZARD_ORANGE.withAlpha(0.8f), 1.2f);
}

/// Lights an obstacle from both ends, so that it reads in the dark.
void Spotlight(Site& site, vec3 size) {
    // The lamps hang 1.5 beyond each end, so that they shine on the faces seen on the way in and
    // not down on the top.
    BothWays(site, [&] { site.lamp({0, 1.6f, -size.z / 2 - 1.5f}, Color(0xffb060) * 0.6f, 4.5f); });
}

/// Calls `draw` for each lane of an obstacle, in a scope on the lane's middle.
void ForEachLane(Site& site, float width, const std::function<void(float laneWidth)>& draw) {
    // The width is shared out evenly, so the lanes fill it even if it is no exact multiple of
    // LANE_WIDTH. Three lanes have their middles at -1/3, 0 and 1/3 of the width, and a very
    // narrow obstacle still gets one.
    const int lanes = std::max(1, int(std::round(width / LANE_WIDTH)));
    for (int i = 0; i < lanes; ++i) {
        const auto lane = site.at({width * ((float(i) + 0.5f) / float(lanes) - 0.5f), 0, 0});
        draw(width / float(lanes));
    }
}

/// A striped plank over both ends of something that is not yellow of itself.
void MarkEnds(Site& site, vec3 size, float height) {
    BothWays(site, [&] { Stripes(site, {0, height, -size.z / 2 - 0.08f}, {size.x, 0.3f}); });
    Spotlight(site, size);
}

// One side of a hole, hanging down from the origin and facing -z: a strip of crust, then earth
// that darkens down to LIT_DEPTH, then a blend into `depths`. Both gradients use `middle` where
// they meet, so no seam shows. `depth` must be more than LIT_DEPTH, or the lower part would fold
// back up.
void PitWall(Site& site, float width, float depth, Color earth, Color depths) {
    constexpr float CRUST = 0.22f, LIT_DEPTH = 1.1f;
    const float x = width / 2;
    const Paint top = earth * 0.6f, middle = Glowing(Mix(0x060408, depths, 0.35f)), bottom = Glowing(depths);
    site.paint(0x38383e).panel({0, -CRUST / 2, 0}, {width, CRUST});
    site.gradient(
        {{{-x, -CRUST, 0}, top}, {{x, -CRUST, 0}, top}, {{x, -LIT_DEPTH, 0}, middle}, {{-x, -LIT_DEPTH, 0}, middle}});
    site.gradient({{{-x, -LIT_DEPTH, 0}, middle},
                   {{x, -LIT_DEPTH, 0}, middle},
                   {{x, -depth, 0}, bottom},
                   {{-x, -depth, 0}, bottom}});
}

}  // namespace

Obstacle Hoarding(std::string notice) {
    return {
        Wall, 0.8f, [notice](Site& site, vec3 size) {
            site.paint(0xc85a1c).block({-size.x / 2, 0.3f, -0.12f}, {size.x / 2, 2.3f, 0.12f}, BOTTOM);
            site.paint(CONCRETE).taper(vec3(0), {size.x, size.z}, {0, 0.45f, 0}, {size.x, 0.36f}, BOTTOM);
            // The bands and the notice lie 0.02 in front of the board, whose faces are at 0.12.
            // They are stacked with gaps: stripes from 0.5 to 0.86, the notice from 1.0 to 1.72,
            // stripes again from 1.86 to 2.3.
            BothWays(site, [&] {
                Stripes(site, {0, 2.08f, -0.14f}, {size.x, 0.44f});
                Stripes(site, {0, 0.68f, -0.14f}, {size.x, 0.36f});
                Signboard(site, notice, {0, 1.36f, -0.14f}, {size.x - 0.3f, 0.72f}, Glowing(0xb8281e), Glowing(BONE));
            });
            site.mirrored([&](int) { WarningLight(site, {size.x / 2 - 0.2f, 2.45f, 0}); });
            Spotlight(site, size);
        }};
}

Obstacle StalledVan(const Vehicle& van) {
    return {Wall, 4.8f, [van](Site& site, vec3 size) {
                Van(site, van);
                MarkEnds(site, size, 0.55f);
            }};
}

Obstacle BurningWreck() {
    return {Wall, 4.4f, [](Site& site, vec3 size) {
                const Vehicle wreck{.livery = Vehicle::Livery::BurntOut};
                Blot(site, {0, PAINT_HEIGHT * 1.2f, 0}, {2.2f, 3.6f}, 0x08080a, 0x3a3a44);
                Car(site, wreck);
                {
                    // A second car, rolled 174 degrees so that it lies almost on its roof. The
                    // braces end its frame here; otherwise the stripes and flames below would be
                    // turned over with it.
                    const auto thrownOnTop = site.at({0, 2.55f, 0.1f}, {5, 4, 174}, vec3(0.95f));
                    Car(site, {.body = 0x9a5030});
                }
                MarkEnds(site, size, 0.45f);
                Flames(site, {0, 2.1f, 0}, 2);
                // These two fires bring no lamp or halo of their own, as the big one in the middle
                // already lights the wreck.
                for (const float z : {-1.6f, 1.6f}) site.effect("Effects/Street/fire", {0, 0.9f, z});
            }};
}

Obstacle CrashedBus(const Vehicle& bus) {
    return {Wall, 9.2f, [bus](Site& site, vec3 size) {
                {
                    const auto skidded = site.at(vec3(0), {0, 7, 0});
                    Bus(site, bus);
                }
                BothWays(site, [&] {
                    for (const float z : {-4.2f, -2.2f}) {
                        const auto beside = site.at({size.x / 2 - 0.35f, 0, z});
                        Barrel(site, HAZARD_ORANGE);
                        // This frame lies within `beside` and is raised by the height of one
                        // barrel, so a second one stands on the first. Only the outer place, at
                        // -4.2, gets it.
                        const auto stacked = site.at({0, 0.9f, 0});
                        if (z < -3) Barrel(site, HAZARD_YELLOW);
                    }
                });
                MarkEnds(site, size, 0.5f);
            }};
}

Obstacle Trestle() {
    return {Hurdle, 0.5f, [](Site& site, vec3 size) {
                ForEachLane(site, size.x, [&](float width) {
                    // The plank has no front or back, because the stripes at 0.05 lie exactly
                    // where those faces would be. Moving one means moving the other.
                    site.paint(Glowing(HAZARD_ORANGE * 0.8f))
                        .box({0, size.y - 0.16f, 0}, {width - 0.1f, 0.32f, 0.1f}, FRONT | BACK);
                    BothWays(site, [&] {
                        Stripes(site, {0, size.y - 0.16f, -0.05f}, {width - 0.1f, 0.32f}, Glowing(HAZARD_ORANGE),
                                Glowing(BONE));
                    });
                    site.paint(BONE);
                    for (const float x : {0.25f - width / 2, width / 2 - 0.25f}) {
                        site.taper({x, 0, 0}, {0.12f, size.z}, {x, size.y - 0.3f, 0}, {0.1f, 0.08f}, BOTTOM | TOP);
                    }
                });
                Spotlight(site, size);
            }};
}

Obstacle ConcreteBarrier() {
    return {Hurdle, 0.7f, [](Site& site, vec3 size) {
                ForEachLane(site, size.x, [&](float width) {
                    site.paint(CONCRETE).taper(vec3(0), {width - 0.08f, size.z}, {0, 0.3f, 0}, {width - 0.08f, 0.3f},
                                               BOTTOM | TOP);
                    // The upright part starts where the sloping foot ends, at 0.3, and goes up to
                    // `size.y`: for a height of 1 it is 0.7 high with its middle at 0.65. The
                    // height must be above 0.3.
                    site.box({0, (size.y + 0.3f) / 2, 0}, {width - 0.08f, size.y - 0.3f, 0.3f}, BOTTOM);
                    BothWays(site, [&] { Stripes(site, {0, size.y - 0.19f, -0.17f}, {width - 0.2f, 0.3f}); });
                });
                Spotlight(site, size);
            }};
}

Obstacle SandbagWall() {
    return {Hurdle, 0.7f, [](Site& site, vec3 size) {
                Sandbags(site, size.x, 3);
                // Bags reach 0.31 from the middle and are shifted by up to 0.04, so at 0.37 the
                // stripes clear them all.
                BothWays(site, [&] { Stripes(site, {0, 0.42f, -0.37f}, {size.x - 0.2f, 0.2f}); });
                Spotlight(site, size);
            }};
}

Obstacle Trench(Color earth, Color depths) {
    return {Pit, 3, [=](Site& site, vec3 size) {
                constexpr float RIM = 0.42f;
                site.paint(Glowing(depths)).floor({0, -size.y, 0}, {size.x, size.z});
                for (const float yaw : {0, 90, 180, 270}) {
                    // `extent` is the length of this side and the distance across the hole, so it
                    // swaps for the two turned sides. A hole of 6 by 3 has walls 6 long at 1.5
                    // from the middle, and walls 3 long at 3.
                    const vec2 extent = int(yaw) % 180 ? vec2(size.z, size.x) : vec2(size.x, size.z);
                    const auto facing = site.at(vec3(0), {0, yaw, 0});
                    const auto edge = site.at({0, 0, extent.y / 2});
                    PitWall(site, extent.x, size.y, earth, depths);
                    const auto flat = site.at({0, 2 * PAINT_HEIGHT, RIM / 2}, {90, 0, 0});
                    // Only the two unturned sides run on over the corners, by RIM at each end, so
                    // that the stripes don't overlap there.
                    Stripes(site, vec3(0), {extent.x + (int(yaw) % 180 ? 0 : 2 * RIM), RIM}, Glowing(HAZARD_YELLOW),
                            Glowing(HAZARD_ORANGE));
                    // Undoes the tilt of `flat`, since frames add up, so that the light stands
                    // above the rim. Each side lights one corner, which makes four in all.
                    const auto upright = site.at(vec3(0), {-90, 0, 0});
                    WarningLight(site, {extent.x / 2 + RIM / 2, 0.14f, 0});
                }
                site.paint(0x8a5a3c).cylinder({-size.x / 2, -0.8f, 0.7f}, {size.x / 2, -0.9f, 0.5f}, 0.14f, 5,
                                              BOTTOM | TOP);
                Spotlight(site, size);
            }};
}

Obstacle BurningFuel() {
    return {Fire, 2, [](Site& site, vec3 size) {
                ForEachLane(site, size.x, [&](float width) {
                    // At 0.72 of the lane's width, even a corner pulled in to 0.7 of that reaches
                    // 0.504, just past the lane's edge. So the pools of neighbouring lanes always
                    // meet.
                    Blot(site, {0, PAINT_HEIGHT * 1.5f, 0}, {width * 0.72f, size.z * 0.75f}, Glowing(0xffa830),
                         Glowing(0x5a1408));
                    site.effect("Effects/Street/groundFire", vec3(0));
                    site.halo({0, 0.6f, 0}, Color(0xff7020).withAlpha(0.35f), 3.5f);
                });
                site.lamp({0, 1.4f, 0}, Color(1, 0.45f, 0.12f) * 2, 5 + size.x / 2);
            }};
}

void TurnBarricade(Site& site, float width, Ways ways) {
    constexpr float PLINTH = 1, TOP_EDGE = 2.4f, DEPTH = 0.65f;
    site.detail(2).paint(CONCRETE).block({-width / 2, 0, 0}, {width / 2, PLINTH, DEPTH + 0.1f}, BOTTOM).detail(0);
    Stripes(site, {0, 0.75f, -0.02f}, {width, 0.3f});
    site.paint(STEEL).block({-width / 2, PLINTH, DEPTH}, {width / 2, TOP_EDGE, DEPTH + 0.1f}, BOTTOM);

    // Each arrow sits between blinkers: a bend has two barricades, and only the one ahead may be read.
    const int arrows = 2 * int(width / 2);
    // The number of arrows is even, so a divider and not an arrow falls on the middle: a width of
    // 7 gives 6 arrows. The width must be at least 2, or there would be none to divide by.
    const float pitch = width / float(arrows), middle = (PLINTH + TOP_EDGE) / 2;
    for (int i = 0; i <= arrows; ++i) {
        const float x = pitch * float(i) - width / 2;
        site.paint(STEEL).block({x - 0.03f, PLINTH, 0}, {x + 0.03f, TOP_EDGE, DEPTH}, BOTTOM | FRONT);
        if (i == arrows) break;
        // With both ways open the arrows part from the middle; with one open, both halves point
        // that way. The middle divider may come out slightly off 0 by rounding, and the margin of
        // 0.1 still counts the arrow after it to the right half.
        Chevrons(site, {x + pitch / 2, middle, DEPTH - 0.03f}, {pitch, TOP_EDGE - PLINTH},
                 x < -0.1f ? !ways.left : ways.right);
    }
    site.mirrored([&](int) { WarningLight(site, {width / 2 - 0.2f, TOP_EDGE + 0.12f, DEPTH}); });
    site.lamp({0, 2.5f, -1.5f}, Color(0xffb060) * 0.8f, 6);
}

Door RollerDoor() {
    return {Door::Motion::Lift, [](Mesh& leaf) {
                constexpr int SLATS = 8;
                constexpr float SLAT = DOOR_SIZE.y / SLATS;
                // Every other slat is darker and thinner, which gives the shutter its ribs. The
                // stripes and the cross lie at 0.12, clear of the thicker slats' faces at 0.1.
                for (int i = 0; i < SLATS; ++i) {
                    leaf.paint(Color(0x9ca8a4) * (i % 2 ? 0.8f : 1.0f));
                    leaf.box({0, SLAT * (float(i) + 0.5f), 0}, {DOOR_SIZE.x, SLAT, i % 2 ? 0.14f : 0.2f}, LEFT | RIGHT);
                }
                Stripes(leaf, {0, SLAT / 2, -0.12f}, {DOOR_SIZE.x, SLAT});
                leaf.paint(0x1f7a3c);
                Letters(leaf, "+", {0, 1.8f, -0.12f}, 1.3f, 0.3f);
            }};
}

void SafeRoom(Site& site) {
    constexpr float HALF = 3.2f, HEIGHT = 3.6f, WALL = 0.8f;
    site.pave({{-HALF, 0}, {HALF, SAFE_ROOM_DEPTH}}, 0, 0x9a9080, 1.6f, 0.08f);
    site.detail(1.8f).paint(0xb8a888).panel({0, HEIGHT / 2, SAFE_ROOM_DEPTH}, {2 * HALF, HEIGHT});
    // The side walls and the ceiling keep the paint and detail set for the back wall. Their
    // corners are listed in the order that makes them face into the room.
    site.mirrored([&](int) {
        site.polygon(
            {{HALF, HEIGHT, SAFE_ROOM_DEPTH}, {HALF, HEIGHT, WALL}, {HALF, 0, WALL}, {HALF, 0, SAFE_ROOM_DEPTH}});
    });
    site.polygon({{-HALF, HEIGHT, WALL},
                  {HALF, HEIGHT, WALL},
                  {HALF, HEIGHT, SAFE_ROOM_DEPTH},
                  {-HALF, HEIGHT, SAFE_ROOM_DEPTH}});
    site.detail(0);
    Signboard(site, "WELCOME", {0, 2.5f, SAFE_ROOM_DEPTH - 0.03f}, {3.4f, 0.7f}, 0x2c6a44, BONE);
    // The second crate stands on the first, 0.9 higher and slightly askew.
    for (const vec3& place :
         {vec3(-2.2f, 0.45f, 6), vec3(-2.1f, 1.35f, 6.1f), vec3(-1.2f, 0.45f, 6.2f), vec3(2.2f, 0.45f, 6)}) {
        site.paint(site.dice.vary(0x6a7a48, 0.2f)).box(place, vec3(0.9f), BOTTOM);
    }
    site.lamp({0, 2.8f, 4}, Color(0xffd890) * 1.3f, 6);
}

}  // namespace baker::streets
