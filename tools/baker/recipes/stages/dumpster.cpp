/*
 * Builds a dumpster from a bin and a hinged lid, and the clip in which it falls, bounces, opens
 * and presents a prize. Bin and Lid bake their own light under the same Lighting, so that their
 * colours match. Dumpster joins them into a model and computes each pose from a handful of key
 * tracks over the frame number.
 */
#include "kit/model/keys.h"
#include "kit/model/light.h"
#include "recipes/stages/stages.h"

namespace baker::stages {
namespace {

constexpr uint32_t GREEN = 0x2f8f6a;
constexpr float WIDTH = 1.5f, DEPTH = 1.05f, RIM = 1.12f;
constexpr Lighting LIGHT = {
    .sky = 0xb8bcd0, .ground = 0x686078, .sun = 0x786850, .toSun = {-0.3f, 0.6f, -0.75f}, .occlusionReach = 0.4f};

void AddMarkings(Mesh& mesh) {
    const float front = -DEPTH / 2;
    // The plate stands 0.01 out of the front and the stripes 0.02, so neither sinks into the
    // other.
    mesh.paint(0x1b1d22).box({0, 0.62f, front + 0.03f}, {0.72f, 0.36f, 0.08f});
    for (const float x : {-0.3f, -0.08f, 0.14f}) {
        mesh.paint(0xffc21a).extrude({{x, 0.48f}, {x + 0.11f, 0.48f}, {x + 0.2f, 0.76f}, {x + 0.09f, 0.76f}},
                                     front - 0.02f, front);
    }
}

Mesh Bin() {
    Mesh mesh(BAKED);
    // The top is left out because the rim and the glowing sheet cover it.
    mesh.detail(0.4f).paint(GREEN).taper({0, 0.16f, 0}, {WIDTH - 0.16f, DEPTH - 0.16f}, {0, RIM - 0.1f, 0},
                                         {WIDTH - 0.06f, DEPTH - 0.06f}, TOP);
    mesh.detail(0).paint(Paint(GREEN) * 1.25f).bevelBox({0, RIM - 0.06f, 0}, {WIDTH, 0.12f, DEPTH}, 0.025f);
    // The inside is not modelled: this sheet, just above the rim, is what shows when the lid
    // opens.
    mesh.paint(Glowing(0xffd95a)).floor({0, RIM + 0.005f, 0}, {WIDTH - 0.18f, DEPTH - 0.18f});
    mesh.mirrored([&](int) {
        mesh.paint(Paint(GREEN) * 0.8f)
            .beam({0.52f, 0.18f, 0.07f - DEPTH / 2}, {0.55f, RIM - 0.1f, 0.03f - DEPTH / 2}, {0.1f, 0.07f});
        mesh.paint(0x59626e).bevelBox({WIDTH / 2 - 0.02f, 0.72f, 0}, {0.12f, 0.16f, 0.7f}, 0.02f);
        for (const float z : {-0.36f, 0.36f}) mesh.paint(0x22242a).cylinder({0.48f, 0.1f, z}, {0.58f, 0.1f, z}, 0.1f);
    });
    AddMarkings(mesh);
    BakeLight(mesh, LIGHT);
    return mesh;
}

/// Hinged at its origin.
Mesh Lid() {
    Mesh mesh(BAKED);
    // Reaches from z = 0 to -DEPTH, so a turn about x swings it round its back edge.
    mesh.paint(0x3a414c).bevelBox({0, 0.04f, -DEPTH / 2}, {WIDTH, 0.08f, DEPTH}, 0.025f);
    for (const float x : {-0.5f, -0.17f, 0.17f, 0.5f})
        mesh.paint(0x4b5461).box({x, 0.04f, -DEPTH / 2}, {0.1f, 0.14f, DEPTH - 0.2f});
    BakeLight(mesh, LIGHT);
    return mesh;
}

}  // namespace

Model Dumpster() {
    constexpr float LANDING = 12;
    Model model;
    const int bin = model.addMesh("Bin", Bin());
    // A child of the bin, so it falls, rolls and squashes along. The prize has no parent and keeps
    // its shape.
    const int lid = model.addMesh("Lid", Lid(), {0, RIM + 0.01f, DEPTH / 2}, vec3(0), bin);
    const int prize = model.addPoint("Prize", {0, RIM, -0.2f});

    const Keys<float> bounce = {{LANDING, 0}, {16, 0.22f}, {20, 0}};
    // Stretched just before the landing, flattest just after it, then settling at 1.
    const Keys<float> squash = {{LANDING - 1, 1.12f}, {LANDING + 1, 0.76f}, {17, 1.06f}, {21, 0.95f}, {25, 1}};
    const Keys<float> roll = {{0, 14}, {LANDING, 0}, {16, -4}, {21, 0}};
    const Keys<float> opening = {{24, 0}, {31, 125}, {36, 104}, {40, 112}};
    const Keys<float> rise = {{27, 0}, {37, 1.1f}, {44, 0.95f}};
    // Starts near zero but not at it, which keeps the scale invertible.
    const Keys<float> growth = {{27, 0.001f}, {37, 1.15f}, {44, 1}};
    // Captures by value, because the clip calls it long after this function's locals are gone.
    const auto poseAt = [=, rest = model.restPose()](float frame) {
        Pose pose = rest;
        // Width makes up for height, so the volume stays: at a squash of 0.76 the spread is about
        // 1.15, and 1.15 squared times 0.76 is 1.
        const float fallen = frame / LANDING, spread = 1 / glm::sqrt(squash(frame));
        // Falls from 7 with growing speed: 5.25 at frame 6, and 0 at LANDING, where the bounce
        // takes over at 0 as well.
        pose[bin] = {{0, fallen < 1 ? 7 * (1 - fallen * fallen) : bounce(frame), 0},
                     Euler({0, 0, roll(frame)}),
                     {spread, squash(frame), spread}};
        pose[lid].rotation = Euler({opening(frame), 0, 0});
        pose[prize].position.y += rise(frame);
        pose[prize].scale = vec3(growth(frame));
        return pose;
    };
    // Frames 0 to 44; the last keys lie at 44.
    model.clips.push_back({.name = "fall", .frames = 45, .poseAt = poseAt});
    return model;
}

}  // namespace baker::stages
