/*
 * Builds the parts of a figure as stacks of cross-sections, each with a position, a size and,
 * where needed, a paint and a bone binding. Limb functions take their bones from the rig and their
 * place from its build. Their x is the same for either side: `side` only picks the bones, and the
 * caller's mirroring moves the shape across.
 */
#include "recipes/cast/figure/anatomy.h"

namespace baker::cast {

void AddArm(Mesh& mesh, const Rig& rig, int side, const Sleeve& sleeve) {
    const auto [upper, lower, hand] = rig.arm(side);
    // Girth scales the widths but not the heights, so a thick sleeve still bends at the elbow:
    // 0.16 at a girth of 1.25 becomes 0.2.
    const float x = rig.build.shoulderX, girth = sleeve.girth;
    // The elbow ring is shared evenly by both arm bones, so the sleeve bends there instead of
    // breaking. The rings next to it follow a single bone.
    mesh.loft(Round(6),
              {{{x - 0.02f, SHOULDER_Y + 0.085f, 0}, vec2(0.12f * girth), sleeve.upper, Binding{upper}},
               {{x, SHOULDER_Y, 0}, vec2(0.205f * girth)},
               {{x, ELBOW_Y, 0}, vec2(0.16f * girth), sleeve.lower, Binding{upper, lower, 0.5f}},
               {{x, ELBOW_Y - 0.1f, 0}, vec2(0.165f * girth), sleeve.cuff, Binding{lower}},
               {{x, WRIST_Y - 0.02f, 0}, vec2(0.105f * girth), {}, Binding{lower, hand, 0.3f}}},
              TOP);
}

void AddFist(Mesh& mesh, const Rig& rig, int side) {
    const float x = rig.build.shoulderX;
    // Bound before any shape is added, so that the whole fist moves stiffly with the hand.
    mesh.bind({rig.arm(side).end});
    mesh.loft(Square(), {{{x, WRIST_Y + 0.015f, 0}, {0.1f, 0.11f}, HANDS},
                         {{x, WRIST_Y - 0.08f, 0}, {0.135f, 0.155f}, SKIN},
                         {{x - 0.005f, WRIST_Y - 0.155f, 0}, {0.11f, 0.135f}}});
    mesh.taper({x - 0.065f, WRIST_Y - 0.13f, 0.06f}, vec2(0.04f), {x - 0.05f, WRIST_Y - 0.02f, 0.04f}, vec2(0.06f),
               TOP | RIGHT);
}

void AddClaw(Mesh& mesh, const Rig& rig, int side) {
    // Positions below are relative to the wrist and turned with it by 20 degrees.
    const auto wrist = mesh.at({rig.build.shoulderX, WRIST_Y, 0}, {0, 20, 0});
    mesh.bind({rig.arm(side).end})
        .paint(HANDS)
        .taper({0, -0.12f, 0}, {0.18f, 0.075f}, {0, 0.02f, 0}, {0.11f, 0.09f}, TOP);
    // The tips spread by 1.45: the outer fingers go from 0.06 to 0.087 off the middle, and the
    // middle one stays straight.
    for (const float x : {-0.06f, 0.0f, 0.06f}) {
        mesh.cone({x, -0.1f, 0.005f}, {x * 1.45f, -0.24f, -0.06f}, 0.04f, 0.018f, 3, BOTTOM);
    }
    mesh.cone({-0.05f, -0.04f, 0}, {-0.15f, -0.11f, -0.04f}, 0.04f, 0.02f, 3, BOTTOM);
}

void AddLeg(Mesh& mesh, const Rig& rig, int side, const Sleeve& sleeve) {
    const auto [thigh, calf, foot] = rig.leg(side);
    const float x = rig.build.thighX, girth = sleeve.girth;
    // The top ring is shared with the hips, so that the leg stays joined to the body as the thigh
    // swings.
    mesh.loft(
        Round(6),
        {{{x - 0.01f, THIGH_Y + 0.04f, 0}, vec2(0.22f, 0.27f) * girth, sleeve.upper, Binding{thigh, rig.hips, 0.5f}},
         {{x, THIGH_Y - 0.14f, 0}, vec2(0.225f, 0.26f) * girth, {}, Binding{thigh}},
         {{x, KNEE_Y, 0.01f}, vec2(0.18f, 0.21f) * girth, sleeve.lower, Binding{thigh, calf, 0.5f}},
         {{x, KNEE_Y - 0.17f, -0.005f}, vec2(0.19f, 0.22f) * girth, sleeve.cuff, Binding{calf}},
         {{x, ANKLE_Y, 0}, vec2(0.135f, 0.15f) * girth, {}, Binding{calf, foot, 0.5f}}},
        TOP | BOTTOM);
}

void AddShoe(Mesh& mesh, const Rig& rig, int side, const Outline& cut, Paint upper, Paint sole) {
    const float x = rig.build.thighX;
    mesh.bind({rig.leg(side).end});
    // The sole lies at height 0 and reaches from -0.1 to 0.23 in z, mostly ahead of the ankle.
    mesh.loft(cut, {{{x, 0, 0.065f}, {0.18f, 0.33f}, sole},
                    {{x, 0.04f, 0.065f}, {0.19f, 0.335f}, upper},
                    {{x, 0.11f, 0.055f}, {0.17f, 0.29f}},
                    {{x, 0.17f, -0.005f}, {0.14f, 0.16f}}});
}

void AddSkull(Mesh& mesh) {
    // The two middle rings have their fronts at the same depth, 0.015 + 0.365 / 2 and 0.395 / 2,
    // both 0.1975. That keeps the face flat and just behind `FACE_Z`, so changing one ring means
    // changing the other.
    mesh.loft(HEAD_OUTLINE, {{{0, -0.03f, 0.05f}, {0.25f, 0.25f}, SKIN},
                             {{0, 0.04f, 0.015f}, {0.37f, 0.365f}},
                             {{0, 0.32f, 0}, {0.42f, 0.395f}},
                             {{0, 0.395f, 0}, {0.3f, 0.29f}}});
    // The ears follow no bone of their own side, so the side is ignored.
    mesh.mirrored([&](int) {
        mesh.taper({0.2f, 0.11f, 0.02f}, {0.04f, 0.04f}, {0.215f, 0.22f, 0}, {0.06f, 0.07f}, LEFT);
    });
}

void AddHair(Mesh& mesh, float nape) {
    // `nape` should stay below 0.23, the height of the next ring. That ring's front is at 0.055,
    // well behind the face, while the one above reaches 0.215 and covers the forehead's top.
    mesh.loft(HEAD_OUTLINE, {{{0, nape, -0.125f}, {0.37f, 0.16f}, HAIR * 0.8f},
                             {{0, 0.23f, -0.085f}, {0.445f, 0.28f}, HAIR},
                             {{0, 0.335f, -0.005f}, {0.455f, 0.44f}},
                             {{0, 0.43f, -0.005f}, {0.33f, 0.32f}}});
}

}  // namespace baker::cast
