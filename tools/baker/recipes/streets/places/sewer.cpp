/*
 * Draws a vaulted sewer and packs it into a Scenery. A walkway runs between two channels of
 * glowing water, and brick walls carry a faceted vault. OnVault gives the points of that curve to
 * both the ribs and the vault's faces, so the two fit together. The walls, chamber and overhead
 * pipes take their measures from the same few constants, so a change to one of these moves the
 * whole cross-section.
 */
#include "recipes/streets/parts/furniture.h"
#include "recipes/streets/parts/obstacles.h"
#include "recipes/streets/parts/signs.h"
#include "recipes/streets/parts/sky.h"
#include "recipes/streets/places/landscape.h"
#include "recipes/streets/places/places.h"

namespace baker::streets {
namespace {

// The cross-section: the walkway reaches 3.5 from the middle, the channel fills the 1.9 from there
// to the wall at 5.4, and the vault rises from 3.8 at the wall to 6.8 in the middle.
constexpr float WALK = 3.5f, HALF = 5.4f, SPRING = 3.8f, CROWN = 6.8f;
constexpr int VAULT_FACETS = 4;  // on each side
constexpr Color FOG = 0x12261e, BRICK = 0x9a6c58, FLAGS = 0x848880, WATER = 0x48a838, RUST = 0x9c6038, LAMP = 0xffd890;

// Points on a quarter of an ellipse, HALF wide and 3 high, in steps of 22.5 degrees. Facet 2,
// halfway along, lies at about x = 3.82 and y = 5.92. Valid facets run from 0 to VAULT_FACETS,
// both included.
vec2 OnVault(int facet) {
    return vec2(0, SPRING) + OnCircle(90 * float(facet) / VAULT_FACETS) * vec2(HALF, CROWN - SPRING);
}

/// An arch, and where a tunnel meets a crossing the wall above it that closes the vault; further in, the vault itself
/// hides that wall.
void Rib(Site& site, float z, bool closes) {
    const auto place = site.at({0, 0, z});
    site.mirrored([&](int) {
        site.paint(FLAGS).box({HALF - 0.2f, SPRING / 2, 0}, {0.5f, SPRING, 0.6f}, TOP | BOTTOM);
        for (int i = 0; i < VAULT_FACETS; ++i) {
            const vec2 a = OnVault(i), b = OnVault(i + 1);
            site.paint(FLAGS).beam(vec3(a, 0), vec3(b, 0), vec2(0.6f));
            // One panel per facet fills the space between the curve and a straight top edge. That
            // edge is 0.1 above the crown, so it overlaps the chamber's ceiling.
            if (closes) site.paint(BRICK).extrude({a, {a.x, CROWN + 0.1f}, {b.x, CROWN + 0.1f}, b}, -0.1f, 0.1f);
        }
    });
}

void Tunnel(Site& site, float length) {
    site.pave({{-WALK, 0}, {WALK, length}}, 0, FLAGS, 1.2f, 0.1f);
    site.mirrored([&](int) {
        site.paint(FLAGS * 1.2f).block({WALK, -0.3f, 0}, {WALK + 0.25f, 0.1f, length}, BOTTOM | FRONT | BACK);
        // Murky in the middle of the channel, brighter where the scum gathers at the walkway and at the wall.
        for (float z = 0; z < length; z += 1.5f) {
            // Cuts the last strip short where the length is no multiple of 1.5: with a length of
            // 31 it runs from 30 to 31.
            const float end = std::min(z + 1.5f, length), middle = (z + end) / 2;
            // The strip is shifted 0.1 towards the wall. It starts at 3.6, under the kerb that
            // covers 3.5 to 3.75, and ends inside the wall, so neither edge shows.
            site.paint(Glowing(site.dice.vary(WATER * 0.42f, 0.18f)))
                .floor({(WALK + HALF) / 2 + 0.1f, -0.12f, middle}, {HALF - WALK, end - z});
            // Lies 0.01 above the water, as two surfaces at one height would flicker.
            site.paint(Glowing(site.dice.vary(WATER * 0.8f, 0.2f)))
                .floor({WALK + 0.45f, -0.11f, middle}, {site.dice.between(0.2f, 0.5f), end - z});
        }
        site.paint(Glowing(WATER * 0.7f)).floor({HALF - 0.12f, -0.11f, length / 2}, {0.24f, length});
        for (int i = 0; i < VAULT_FACETS; ++i) {
            // Neighbouring facets share an edge, because the end point of one is the start of the
            // next.
            const vec2 a = OnVault(i), b = OnVault(i + 1);
            site.detail(3)
                .paint(site.dice.vary(BRICK, 0.1f))
                .polygon({vec3(a, 0), vec3(a, length), vec3(b, length), vec3(b, 0)})
                .detail(0);
        }
    });
    // Bays are about 10 long and stretched to fit: a length of 36 gives 4 bays and 5 ribs, 8.95
    // apart. The length has to be at least 5, so that there is one bay to divide by.
    const int bays = int(std::round(length / 10));
    for (int i = 0; i <= bays; ++i)
        Rib(site, glm::mix(0.1f, length - 0.1f, float(i) / float(bays)), i == 0 || i == bays);
}

void Chamber(Site& site) {
    site.pave({vec2(-HALF), vec2(HALF)}, 0, FLAGS, 1.2f, 0.1f);
    // The underside of the ceiling lies exactly at CROWN, level with the top of the tunnels'
    // vaults.
    site.detail(3).paint(BRICK).box({0, CROWN + 0.2f, 0}, {2 * HALF, 0.4f, 2 * HALF}, TOP).detail(0);
    site.paint(Glowing(0xd8f0e0))
        .cylinder({0, CROWN - 0.05f, 0}, {0, CROWN, 0}, 0.9f)
        .lamp({0, 4, 0}, Color(0xc0e8d8), 10);
}

void BrickWall(Site& site, float length) {
    // The mask lists every side but LEFT, the one that faces the tunnel. The wall starts at -0.2,
    // below the water at -0.12, so its lower edge stays hidden.
    site.detail(1.9f)
        .paint(BRICK)
        .block({HALF, -0.2f, 0}, {HALF + 0.3f, CROWN, length}, RIGHT | TOP | BOTTOM | FRONT | BACK)
        .detail(0);
    // A slimy tide mark where the water has stood, and a course of pale brick where the vault springs.
    site.detail(2.6f)
        .paint(0x4c5838)
        .block({HALF - 0.04f, -0.2f, 0}, {HALF, 0.9f, length}, RIGHT | TOP | BOTTOM | FRONT | BACK)
        .detail(0);
    site.paint(BRICK * 1.25f).block({HALF - 0.08f, SPRING - 0.25f, 0}, {HALF, SPRING, length}, RIGHT | FRONT | BACK);
    // The first entry spells out std::tuple so that the list's type can be deduced; the second
    // converts to it. The thicker pipe reaches x = 5.32 and hangs clear of the wall.
    for (const auto& [y, radius, color] : {std::tuple(2.9f, 0.22f, RUST), {3.4f, 0.12f, Color(0x5c8088)}}) {
        site.paint(color).cylinder({HALF - 0.3f, y, 0}, {HALF - 0.3f, y, length}, radius, 6);
    }
    // Inside these callbacks z = 0 is the wall and negative z points into the tunnel, so the odd
    // bricks lie 0.02 in front of the wall.
    Along(site, HALF, length, 1.6f, [](Site& wall) {
        wall.paint(wall.dice.vary(BRICK * 0.8f, 0.3f)).panel({0, wall.dice.between(1.1f, 3.2f), -0.02f}, {0.7f, 0.25f});
    });
    Along(site, HALF, length, 14, [](Site& wall) {
        // A cage lamp on a bracket: a glass bulb in four iron bars between two caps.
        wall.paint(Glowing(LAMP)).sphere({0, 2.2f, -0.45f}, {0.17f, 0.24f, 0.17f}, 5, 3);
        wall.paint(SOOT).box({0, 1.94f, -0.45f}, {0.34f, 0.06f, 0.34f}).box({0, 2.47f, -0.45f}, {0.36f, 0.08f, 0.36f});
        wall.beam({0, 2.47f, -0.45f}, {0, 2.6f, 0}, vec2(0.07f));
        for (const vec2& corner : {vec2(-1, -1), vec2(-1, 1), vec2(1, -1), vec2(1, 1)}) {
            const vec2 bar = corner * 0.15f;
            wall.beam({bar.x, 1.95f, -0.45f + bar.y}, {bar.x, 2.45f, -0.45f + bar.y}, vec2(0.03f));
        }
        // The halo hangs in front of the cage so that the bars do not cut it, and the light itself
        // stands further out, where it reaches the walkway as well as the wall.
        wall.halo({0, 2.2f, -0.7f}, LAMP.withAlpha(0.6f), 2.4f).lamp({0, 2.2f, -1.6f}, LAMP * 1.1f, 8);
        // A second, low light in the water's colour, 5 along from the lamp, makes the channel seem
        // to shine on the wall.
        wall.lamp({-5, 0.6f, -1}, WATER * 0.8f, 5);
    });
}

void Outfall(Site& site) {
    site.mirrored([&](int) {
        site.paint(RUST).cylinder({HALF, 1.7f, 0}, {HALF - 0.9f, 1.7f, 0}, 0.7f, 8);
        // The stream starts 0.1 inside the pipe's mouth and falls to -0.1 at x = 4, just above the
        // water and within the channel.
        site.paint(Glowing(WATER * 1.3f))
            .tube({{HALF - 0.8f, 1.4f, 0}, {HALF - 1.25f, 1.1f, 0}, {HALF - 1.4f, -0.1f, 0}}, 0.28f, 5);
        site.lamp({HALF - 2, 1, 0}, WATER * 1.2f, 6);
    });
}

void Mains(Site& site) {
    // At this height the vault is only about 4.3 wide on each side, so the pipes, which run to
    // HALF, end out of sight behind it.
    for (const float z : {-1.0f, 0.0f}) site.paint(RUST).cylinder({-HALF, 5.6f, z}, {HALF, 5.6f, z}, 0.32f, 6);
    BothWays(site, [&] {
        // Hangs at -1.4, just clear of the front pipe, whose surface reaches -1.32.
        Signboard(site, "DRAIN 4", {0, 5.6f, -1.4f}, {3, 0.7f}, Glowing(0x20404c), Glowing(0xc8e0e0));
    });
}

Obstacle Pipe() {
    return {Obstacle::Kind::Hurdle, 0.7f, [](Site& site, vec3 size) {
                site.paint(RUST).cylinder({-size.x / 2, 0.48f, 0}, {size.x / 2, 0.48f, 0}, 0.35f, 8);
                site.mirrored([&](int) {
                    // The feet stand inside the width at both ends and are as high as the pipe's
                    // top, so it looks set into them.
                    site.paint(FLAGS).box({size.x / 2 - 0.15f, 0.42f, 0}, {0.3f, 0.84f, size.z}, BOTTOM);
                });
                MarkObstacle(site, size, 0.5f);
            }};
}

Obstacle Pump() {
    return {Obstacle::Kind::Wall, 1.6f, [](Site& site, vec3 size) {
                site.paint(0x4c7480).bevelBox({0, 1.1f, 0}, {size.x, 2.2f, size.z}, 0.15f, BOTTOM);
                site.paint(RUST).cylinder({0, 2.2f, 0}, {0, 2.8f, 0}, 0.4f, 6);
                // A single cylinder through the body shows as a red disc on both faces, 0.08 proud
                // of each.
                site.paint(0xd84830).cylinder({0, 1.5f, -size.z / 2 - 0.08f}, {0, 1.5f, size.z / 2 + 0.08f}, 0.36f, 8);
                MarkObstacle(site, size, 0.7f);
            }};
}

/// An iron gate that holds back the water, half down across its lanes.
Obstacle SluiceGate() {
    return {Obstacle::Kind::Wall, 0.8f, [](Site& site, vec3 size) {
                site.paint(0x4c7480).box({0, 1.4f, 0}, {size.x, 2.8f, size.z}, BOTTOM);
                site.paint(RUST);
                // The ribs are wider and deeper than the gate, so they stand out on all its sides.
                // They keep the rust colour set above.
                for (const float y : {0.6f, 1.4f, 2.2f}) site.box({0, y, 0}, {size.x + 0.1f, 0.16f, size.z + 0.12f});
                BothWays(site, [&] {
                    // The wheel's lower edge at 2.75 overlaps the gate's top at 2.8, so it does
                    // not float.
                    site.paint(0xd84830).cylinder({0, 3.2f, -size.z / 2}, {0, 3.2f, -size.z / 2 - 0.1f}, 0.45f, 8);
                    site.paint(Glowing(WATER * 1.3f)).panel({0, 0.15f, -size.z / 2 - 0.02f}, {size.x, 0.3f});
                });
                MarkObstacle(site, size, 1.8f);
            }};
}

void PipeStack(Site& site) {
    for (int i = 0; i < 3; ++i) {
        const float y = 0.35f + 0.62f * float(i) - (i == 2 ? 0.08f : 0), x = i == 2 ? 0.35f : 0.7f * float(i) - 0.35f;
        site.paint(i == 1 ? Color(0x5c8088) : RUST).cylinder({x, y, -1.2f}, {x, y, 1.2f}, 0.32f, 7);
    }
    site.paint(Glowing(WATER * 1.3f)).panel({0, 0.08f, -1.25f}, {1.8f, 0.16f});
}

void PumpHouseCrown(Site& site) {
    // Negative heights hang down from where the crown is set, so these pipes cross the front of
    // the house.
    for (const float y : {-3.2f, -2.4f}) site.paint(RUST).cylinder({-8, y, -0.5f}, {8, y, -0.5f}, 0.32f, 6);
    site.mirrored([&](int) {
        site.paint(Glowing(LAMP)).sphere({5.5f, -5.2f, -0.5f}, {0.2f, 0.28f, 0.2f}, 5, 3);
        site.halo({5.5f, -5.2f, -0.9f}, LAMP.withAlpha(0.6f), 2.4f);
    });
}

}  // namespace

// The function that fills the space beyond the walls is empty, because the brick closes off the
// view. The dressing of "channel" and "sluice" stands at 15, the same distance as their obstacles,
// so a change to one calls for the other.
Scenery Sewer() {
    return {
        .name = "Canalization",
        .scene = "scene_sectors_loc5_canalisation",
        .roadHalfWidth = HALF,
        .floorHalfWidth = HALF,
        .lighting = {.sky = 0x5c7870, .ground = 0x48604c},
        .atmosphere = {.fog = FOG, .fogStart = 8, .ambientSky = 0x98b0a0, .ambientGround = 0x587858, .sun = 0x404030},
        .sky =
            [] {
                // One colour from the horizon to the top, the same as the fog, so any glimpse past
                // the vault looks like more fog.
                return Sky(FOG, {{90, FOG}}).mesh();
            },
        .dressing = DressingOf(
            {HALF, Tunnel, Chamber, BrickWall, [](Site&, const Area&) {},
             [](Site& site) {
                 SafeHouse(
                     site,
                     {.wall = BRICK, .trim = RUST, .sign = "PUMP HOUSE", .crown = PumpHouseCrown, .porch = PipeStack});
             }}),
        .door = RollerDoor(),
        .props = {TrafficCone(), Carton()},
        .pieces = PiecesOf({.wall = Pump(),
                            .otherWall = Hoarding("TOXIC"),
                            .wideWall = Pump(),
                            .hurdle = Pipe(),
                            .otherHurdle = SandbagWall(),
                            .pit = Trench(BRICK, WATER),
                            .barrier = Pipe(),
                            .landmark = Outfall,
                            .otherLandmark = Mains,
                            .leftOut = {"narrows", "hole", "steps"},
                            .own = {{.name = "channel",
                                     .hazards = {{Trench(BRICK, WATER * 1.3f), ALL_LANES, 15}},
                                     .dress = At(15, Outfall)},
                                    {.name = "pipework",
                                     .length = 36,
                                     .hazards = {{Pipe(), LEFT_LANES, 11},
                                                 {Pump(), RIGHT_LANE, 11},
                                                 {Pipe(), RIGHT_LANES, 25},
                                                 {Pump(), LEFT_LANE, 25}}},
                                    {.name = "sluice",
                                     .hazards = {{SluiceGate(), LEFT_LANES, 15}, {Pipe(), RIGHT_LANE, 15}},
                                     .dress = At(15, Mains)}}})};
}

}  // namespace baker::streets
