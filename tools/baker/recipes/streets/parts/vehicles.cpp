/*
 * Assembles cars, vans and buses from simple solids, with the livery deciding colours and extras.
 * Each vehicle draws its body first and then hands over to shared helpers: Wheels for both axles,
 * Ends for bumpers and lights, OnFlanks for what goes on the sides, and Beacons for emergency
 * lights. Glass, stripes and boards sit a few centimetres or less outside the body so that they
 * don't coincide with it. Distant sites get simpler shapes.
 */
#include "recipes/streets/parts/vehicles.h"

#include "recipes/streets/parts/signs.h"

namespace baker::streets {
namespace {

using enum Vehicle::Livery;

constexpr Color TYRE = 0x1a1a1e, CHROME = 0xa8acb4, GLASS = 0x2c4460, RUST = 0x5a3426;

Color BodyOf(const Vehicle& vehicle) {
    // Only a plain vehicle shows the colour its caller chose; the other liveries override it.
    switch (vehicle.livery) {
        case Taxi: return 0xd8a828;
        case Police: return 0x30364c;
        case Ambulance: return 0xe4e4dc;
        case BurntOut: return RUST;
        default: return vehicle.body;
    }
}

Color GlassOf(const Vehicle& vehicle) { return vehicle.livery == BurntOut ? SOOT : GLASS; }

/// The body from its side view: x of the outline runs towards the nose.
void Hull(Site& site, const Outline& profile, float width, float bevel) {
    // The turn takes the outline's x to +z, where the nose is, and lets the extrusion run across
    // the width. Distant hulls skip the bevel to save triangles.
    const auto sideways = site.at(vec3(0), {0, -90, 0});
    site.extrude(profile, -width / 2, width / 2, site.distant ? 0 : bevel);
}

void Wheels(Site& site, float halfWidth, float halfBase, float radius) {
    site.mirrored([&](int) {
        for (const float z : {-halfBase, halfBase}) {
            // The axle is at 0.92 of the radius, so the tyre dips slightly into the road: 0.028
            // for a radius of 0.35. That hides the flat sides of a wheel with so few of them.
            site.paint(TYRE).cylinder({halfWidth - 0.25f, radius * 0.92f, z}, {halfWidth + 0.03f, radius * 0.92f, z},
                                      radius, site.distant ? 5 : 8, BOTTOM);
            // The hub lies 0.015 outside the tyre's face, and the roll of 45 degrees stands the
            // square on its corner.
            const auto hub = site.at({halfWidth + 0.045f, radius * 0.92f, z}, {0, -90, 45});
            site.paint(CHROME).panel(vec3(0), vec2(radius * 0.75f));
        }
    });
}

/// Bumpers, grille and lights, on ends at z = ±`half`.
void Ends(Site& site, const Vehicle& vehicle, float width, float half, float lightHeight) {
    const auto end = [&](float yaw, Color light) {
        const auto facing = site.at(vec3(0), {0, yaw, 0});
        site.paint(vehicle.livery == BurntOut ? SOOT : CHROME);
        site.box({0, 0.42f, -half}, {width, 0.17f, 0.2f}, FRONT | BOTTOM);
        site.paint(SOOT).panel({0, lightHeight, -half - 0.02f}, {width * 0.4f, 0.16f});
        // A burnt-out wreck keeps its sooty bumpers but has no lamps, even when `lightsOn` is set.
        if (vehicle.livery == BurntOut) return;
        for (const float side : {-1, 1}) {
            const vec3 place(side * (width / 2 - 0.27f), lightHeight, -half - 0.02f);
            site.paint(vehicle.lightsOn ? Glowing(light) : Paint(light * 0.8f)).panel(place, {0.34f, 0.18f});
            if (vehicle.lightsOn) site.halo(place - vec3(0, 0, 0.25f), light.withAlpha(0.7f), 1.1f);
        }
        if (vehicle.lightsOn) site.lamp({0, 0.9f, -half - 1.6f}, light * 0.9f, 4);
    };
    // Unturned, an end faces -z, which is the tail, so this one gets the red light; the half turn
    // below makes the nose with its warm white.
    end(0, 0xff3424);
    end(180, 0xfff0c0);
}

/// Draws on both flanks, in a scope that faces outwards from each.
void OnFlanks(Site& site, float width, const std::function<void(float noseSide)>& draw) {
    for (const float side : {-1, 1}) {
        // Turning each side, instead of mirroring it, keeps lettering readable on both. The nose
        // is then to +x on one flank and to -x on the other, so `draw` multiplies its x by
        // `noseSide` to aim forwards.
        const auto flank = site.at({side * (width / 2 + 0.015f), 0, 0}, {0, -90 * side, 0});
        draw(side);
    }
}

void Beacons(Site& site, vec3 place) {
    for (const auto& [x, color] : {std::pair(-0.3f, Color(0xff3030)), std::pair(0.3f, Color(0x3c78ff))}) {
        site.paint(Glowing(color)).box(place + vec3(x, 0.08f, 0), {0.55f, 0.16f, 0.26f}, BOTTOM);
        site.halo(place + vec3(x * 1.4f, 0.2f, 0), color.withAlpha(0.75f), 2);
        // The lamps stand at x = ±1.5, well outside the lanterns at ±0.3, so red and blue fall on
        // different sides of the vehicle.
        site.lamp(place + vec3(x * 5, 0.6f, 0), color * 0.9f, 5);
    }
}

}  // namespace

void Car(Site& site, const Vehicle& vehicle) {
    constexpr float WIDTH = 1.7f, HALF = 2.05f, ROOF = 1.4f;
    const Color body = BodyOf(vehicle);
    site.paint(body);
    Hull(site, {{-HALF, 0.28f}, {HALF, 0.28f}, {HALF, 0.78f}, {0.9f, 0.92f}, {-1.5f, 0.92f}, {-HALF, 0.84f}}, WIDTH,
         0.07f);
    // The glass starts at 0.9, just under the hull's top at 0.92, so no slit shows between them.
    // Its open top is closed by the roof plate, which overhangs it slightly.
    site.paint(GlassOf(vehicle))
        .taper({0, 0.9f, -0.28f}, {1.54f, 2.4f}, {0, ROOF, -0.35f}, {1.26f, 1.4f}, BOTTOM | TOP);
    site.paint(vehicle.livery == Police ? Color(0xe4e4dc) : body).box({0, ROOF, -0.35f}, {1.32f, 0.07f, 1.48f}, BOTTOM);
    Wheels(site, WIDTH / 2, 1.28f, 0.35f);
    Ends(site, vehicle, WIDTH, HALF, 0.65f);
    // From afar a car is told by its colours alone; pillars, roof signs and beacons are left out.
    if (site.distant) return;

    site.paint(body).mirrored([&](int) {
        // The pillars follow the slanting corners of the glass, so their ends have to move along
        // with the taper above.
        site.beam({0.75f, 0.9f, 0.9f}, {0.62f, ROOF, 0.34f}, vec2(0.09f));
        site.beam({0.75f, 0.9f, -1.45f}, {0.62f, ROOF, -1.03f}, vec2(0.12f));
    });
    if (vehicle.livery == Taxi)
        site.paint(Glowing(0xfff0b0)).box({0, ROOF + 0.12f, -0.3f}, {0.6f, 0.18f, 0.2f}, BOTTOM);
    if (vehicle.livery != Police) return;
    Beacons(site, {0, ROOF + 0.03f, -0.3f});
    OnFlanks(site, WIDTH, [&](float) { Signboard(site, "POLICE", {0, 0.6f, 0}, {1.7f, 0.46f}, 0xe4e4dc, SOOT); });
}

void Van(Site& site, const Vehicle& vehicle) {
    constexpr float WIDTH = 1.8f, HALF = 2.35f, ROOF = 2.4f;
    site.paint(BodyOf(vehicle));
    Hull(site, {{-HALF, 0.3f}, {HALF, 0.3f}, {HALF, 1.1f}, {1.75f, 1.3f}, {1.25f, 2.2f}, {0.9f, ROOF}, {-HALF, ROOF}},
         WIDTH, 0.09f);
    site.paint(GlassOf(vehicle));
    // The windscreen runs parallel to the hull's slope, about 0.025 in front of it. At height 1.38
    // the hull is at z = 1.706 and the glass at 1.73, so a change to the outline must be repeated
    // here.
    site.polygon({{0.72f, 2.12f, 1.32f}, {-0.72f, 2.12f, 1.32f}, {-0.75f, 1.38f, 1.73f}, {0.75f, 1.38f, 1.73f}});
    for (const float x : {-0.4f, 0.4f}) site.panel({x, 1.8f, -HALF - 0.02f}, {0.6f, 0.55f});
    site.paint(SOOT).panel({0, 1.35f, -HALF - 0.02f}, {0.04f, 1.8f});
    OnFlanks(site, WIDTH, [&](float noseSide) {
        site.paint(GlassOf(vehicle)).panel({noseSide * 0.8f, 1.72f, 0}, {0.8f, 0.62f});
        site.paint(vehicle.livery == Ambulance ? Color(0xd83428) : BodyOf(vehicle) * 0.55f);
        site.panel({noseSide * -0.3f, 1.1f, 0}, {3.8f, 0.24f});
        // Uses the red still set for the stripe. The word is 2.14 wide and ends at 0.12 towards
        // the nose, clear of the side window that starts at 0.4.
        if (vehicle.livery == Ambulance) Letters(site, "RESCUE", {noseSide * -0.95f, 1.75f, 0}, 0.42f);
    });
    Wheels(site, WIDTH / 2, 1.45f, 0.4f);
    Ends(site, vehicle, WIDTH, HALF, 0.85f);
    if (vehicle.livery == Ambulance) Beacons(site, {0, ROOF, 0.5f});
}

void Bus(Site& site, const Vehicle& vehicle) {
    constexpr float WIDTH = 2.4f, HALF = 4.45f;
    // The lower box ends at 1.55 and the upper one begins at 1.44; the overlap hides the joint, so
    // the faces inside it are left out.
    site.paint(BodyOf(vehicle)).bevelBox({0, 0.95f, 0}, {WIDTH, 1.2f, 2 * HALF}, 0.06f, TOP);
    site.paint(vehicle.livery == BurntOut ? RUST : Color(0xd8d4c4))
        .bevelBox({0, 2.22f, 0}, {WIDTH, 1.56f, 2 * HALF}, 0.14f, BOTTOM);
    const Paint glass = vehicle.lightsOn ? Glowing(0xb8d8c0) : Paint(GlassOf(vehicle));
    OnFlanks(site, WIDTH, [&](float) {
        // Six windows 1.38 apart are centred by the 2.5: they stand at ±0.69, ±2.07 and ±3.45,
        // with 0.18 of wall between them.
        for (int i = 0; i < 6; ++i) site.paint(glass).panel({1.38f * (float(i) - 2.5f), 2.15f, 0}, {1.2f, 0.85f});
    });
    BothWays(site, [&] {
        site.paint(GlassOf(vehicle)).panel({0, 2.0f, -HALF - 0.02f}, {2.0f, 0.85f});
        Signboard(site, "DEPOT", {0, 2.66f, -HALF - 0.02f}, {1.6f, 0.34f}, SOOT, Glowing(HAZARD_ORANGE));
    });
    Wheels(site, WIDTH / 2, 2.8f, 0.5f);
    Ends(site, vehicle, WIDTH, HALF, 0.9f);
}

}  // namespace baker::streets
