/*
 * Models the showroom's round podium and the cone of light above it. The podium is stacked from
 * turned profiles with a striped band between them, and its light is baked. The spotlight is a
 * flat, additive sheet that needs no baking.
 */
#include "kit/model/light.h"
#include "recipes/stages/stages.h"

namespace baker::stages {
namespace {

// Must be even, or two stripes of one colour would meet where the band closes. The bolts, on every
// second side, rely on it too.
constexpr int SIDES = 24;
constexpr float STEP = 360.0f / SIDES;

vec3 Around(float degrees, float radius, float height) {
    const vec2 at = OnCircle(degrees) * radius;
    return {at.x, height, at.y};
}

/// Each stripe leans over by one side.
void AddHazardBand(Mesh& mesh, float radius, float bottom, float top) {
    // Each side is cut along its diagonal, and its second triangle takes the colour of the next
    // side. Together with that side's first triangle it forms one leaning stripe.
    for (int side = 0; side < SIDES; ++side) {
        const float from = STEP * float(side), to = from + STEP;
        const Paint own = side % 2 ? 0x1b1d22 : 0xffc21a, next = side % 2 ? 0xffc21a : 0x1b1d22;
        mesh.paint(own).polygon({Around(from, radius, bottom), Around(from, radius, top), Around(to, radius, top)});
        mesh.paint(next).polygon({Around(from, radius, bottom), Around(to, radius, top), Around(to, radius, bottom)});
    }
}

}  // namespace

Mesh Podium() {
    Mesh mesh(BAKED);
    mesh.paint(0x30363f).lathe({}, {{0.88f, -0.3f}, {0.88f, -0.24f}, {0.84f, -0.2f}, {0.7f, -0.2f}}, SIDES);
    AddHazardBand(mesh, 0.78f, -0.2f, -0.07f);
    mesh.paint(0x77828f).lathe({}, {{0.8f, -0.07f}, {0.8f, -0.03f}, {0.77f, 0}, {0.69f, 0}}, SIDES);
    mesh.paint(Glowing(0xffe9a0)).lathe({}, {{0.69f, 0}, {0.65f, 0}}, SIDES);
    // The rings at 0.4 and 0.2 do not change the flat disc, but give it more corners to hold baked
    // light.
    mesh.paint(0x59626e).lathe({}, {{0.65f, 0}, {0.4f, 0}, {0.2f, 0}, {0, 0}}, SIDES);
    for (int bolt = 0; bolt < SIDES; bolt += 2) {
        const float angle = STEP * float(bolt);
        mesh.paint(0xb4bec9).cylinder(Around(angle, 0.73f, 0), Around(angle, 0.73f, 0.015f), 0.02f, 6, BOTTOM);
    }
    mesh.lamp({0, 1, -0.3f}, 0xffe2b0, 2.2f);
    BakeLight(mesh, {.sky = 0x9aa2bc, .ground = 0x505068, .sun = 0x6a6050, .toSun = {-0.4f, 0.4f, -0.8f}});
    return mesh;
}

Mesh Spotlight() {
    constexpr int STRIPS = 8;
    constexpr float HEIGHT = 3.2f;
    Mesh mesh({.name = "Materials/Additive", .lit = false, .blend = Material::Blend::Additive, .twoSided = true});
    // Strength is 1 in the middle and 0 at both edges, where black adds nothing, so the beam has
    // no hard border: at strip 2, across is -0.5 and the factor 0.75. Upwards it narrows and
    // brightens.
    const auto corner = [](int strip, float rise) {
        const float across = 2 * float(strip) / STRIPS - 1;
        const float strength = (1 - across * across) * glm::mix(0.1f, 0.34f, rise);
        return std::pair{vec3(across * glm::mix(1.05f, 0.3f, rise), rise * HEIGHT - 0.1f, 0),
                         Paint(Color(0xffe0a0) * strength)};
    };
    for (int strip = 0; strip < STRIPS; ++strip)
        mesh.gradient({corner(strip, 0), corner(strip, 1), corner(strip + 1, 1), corner(strip + 1, 0)});
    return mesh;
}

}  // namespace baker::stages
