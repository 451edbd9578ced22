/*
 * Builds the runner as a skinned model: a skeleton, named attachment points, a body mesh bound to
 * the bones, and the clips. Runner makes the rig first, because the points, the mesh and the clips
 * all refer to its bones. The body is put together by helpers that set a binding and a colour on
 * the mesh and then add shapes under them. DressedRunner starts from that model and hangs a suit's
 * parts and the weapons on the point nodes.
 */
#include "recipes/cast/runner/runner.h"

#include "recipes/cast/studio/detailing.h"

namespace baker::cast {
namespace {

// The jacket rings are 0.3 deep, so their surface lies at 0.15 and a patch here clears it by
// 0.003. Overlapping patches are set a few thousandths apart, because surfaces at one depth would
// flicker.
constexpr float CHEST_Z = 0.153f;  // just proud of the jacket, front and back
// Shared by the bandana bone and the mesh of its ends, so that they swing about the knot.
constexpr vec3 KNOT = {0, HEAD_Y + 0.275f, -0.235f};

void AddTorso(Mesh& mesh, const Rig& rig) {
    mesh.loft(BODY_OUTLINE, {{{0, 0.75f, 0}, {0.34f, 0.22f}, TROUSERS, Binding{rig.hips}},
                             {{0, 0.87f, 0}, {0.43f, 0.29f}, LEATHER},
                             {{0, 0.94f, 0}, {0.42f, 0.29f}, TRIM},
                             {{0, 1.0f, 0}, {0.43f, 0.3f}, JACKET, Binding{rig.spine}},
                             {{0, 1.12f, 0}, {0.46f, 0.3f}, {}, Binding{rig.ribs, rig.chest, 0.7f}},
                             {{0, 1.34f, 0}, {0.52f, 0.3f}, TRIM, Binding{rig.chest}},
                             {{0, 1.41f, -0.01f}, {0.36f, 0.23f}}});
    mesh.paint(TRIM * 0.85f)
        .taper({0, 1.39f, -0.02f}, {0.24f, 0.2f}, {0, 1.47f, -0.05f}, {0.33f, 0.25f}, BOTTOM | FRONT);
    mesh.bind({rig.neck}).paint(SKIN * 0.8f).box({0, 1.44f, 0.01f}, {0.15f, 0.12f, 0.15f}, TOP | BOTTOM);
}

void AddJacketDetails(Mesh& mesh, const Rig& rig) {
    mesh.bind({rig.chest});
    Patch(mesh, SHIRT, {{-0.045f, 1.12f}, {0.045f, 1.12f}, {0.085f, 1.34f}, {-0.085f, 1.34f}}, CHEST_Z);
    mesh.mirrored([&](int) {
        Patch(mesh, TRIM, {{0.045f, 1.16f}, {0.15f, 1.29f}, {0.085f, 1.35f}}, CHEST_Z + 0.004f);
        // Chevrons pointing ahead: the badge that the player looks at all game.
        for (const float y : {1.14f, 1.215f}) {
            // Falls from the centre line to x 0.125, and mirroring completes the arrow. The bands
            // are 0.048 high and 0.075 apart, which leaves a gap of 0.027.
            Patch(mesh, SHIRT, {{0, y + 0.06f}, {0.125f, y}, {0.125f, y + 0.048f}, {0, y + 0.108f}}, -CHEST_Z - 0.002f);
        }
    });
    mesh.bind({rig.ribs, rig.spine, 0.5f});
    // Reaches up to 1.125 while the upper shirt starts at 1.12, so the two overlap where the body
    // bends.
    Patch(mesh, SHIRT, {{-0.04f, 0.95f}, {0.04f, 0.95f}, {0.045f, 1.125f}, {-0.045f, 1.125f}}, CHEST_Z + 0.003f);
    mesh.bind({rig.hips});
    Patch(mesh, METAL, Oblong({0, 0.905f}, {0.1f, 0.075f}), CHEST_Z);
}

void AddFace(Mesh& mesh) {
    mesh.mirrored([&](int side) {
        Patch(mesh, EYES, {{0.035f, 0.15f}, {0.115f, 0.145f}, {0.135f, 0.18f}, {0.13f, 0.23f}, {0.03f, 0.21f}}, FACE_Z);
        Patch(mesh, DARK, Oblong({0.072f, 0.187f}, {0.045f, 0.062f}), FACE_Z + 0.002f);
        // The side factor undoes the mirroring: the glints land at x 0.082 and -0.062, both moved
        // the same way, as from one light.
        Patch(mesh, EYES, Oblong({0.072f + 0.01f * side, 0.198f}, vec2(0.014f)), FACE_Z + 0.004f);
        Patch(mesh, HAIR, {{0.02f, 0.2f}, {0.14f, 0.228f}, {0.14f, 0.255f}, {0.02f, 0.232f}}, FACE_Z + 0.006f);
    });
    mesh.paint(SKIN * 0.92f).taper({0, 0.115f, 0.21f}, {0.06f, 0.05f}, {0, 0.19f, 0.195f}, {0.025f, 0.01f}, BACK | TOP);
    Patch(mesh, DARK, {{-0.055f, 0.072f}, {-0.01f, 0.048f}, {0.055f, 0.052f}, {0.085f, 0.092f}}, FACE_Z);
    Patch(mesh, EYES, {{-0.035f, 0.07f}, {-0.005f, 0.06f}, {0.055f, 0.066f}, {0.07f, 0.084f}}, FACE_Z + 0.002f);
}

void AddHead(Mesh& mesh, const Rig& rig) {
    // Held until the function returns, so that what follows is placed relative to the head joint.
    const auto joint = mesh.at({0, HEAD_Y, 0});
    mesh.bind({rig.head});
    AddSkull(mesh);
    AddFace(mesh);
    AddHair(mesh, 0.07f);
    mesh.loft(HEAD_OUTLINE, {{{0, 0.26f, -0.01f}, {0.455f, 0.445f}, ACCENT}, {{0, 0.315f, -0.01f}, {0.47f, 0.455f}}},
              TOP);
    mesh.paint(HAIR);
    for (const float x : {-0.11f, 0.0f, 0.11f}) {
        // The added 0.05 sweeps the fringe to one side: its tips end at x -0.082, 0.05 and 0.182.
        mesh.cone({x, 0.365f, 0.12f}, {x * 1.2f + 0.05f, 0.4f, 0.3f - std::abs(x) * 0.3f}, 0.085f, 0, 4, BOTTOM);
        mesh.cone({x, 0.17f, -0.17f}, {x * 1.35f, 0, -0.24f}, 0.075f, 0, 4, BOTTOM);
        mesh.cone({x * 0.8f, 0.385f, -0.02f}, {x * 1.2f, 0.47f, -0.17f}, 0.085f, 0, 4, BOTTOM);
    }
}

void AddBandanaEnds(Mesh& mesh, int bone) {
    mesh.bind({bone}).paint(ACCENT).mirrored([&](int side) {
        // Rolls one end by 22 degrees and the other by 10, so that they do not hang as a plain
        // mirror image.
        const auto knot = mesh.at(KNOT, {0, 0, 16 + 6 * side});
        mesh.loft(
            Round(3),
            {{{0, 0.03f, 0}, {0.06f, 0.05f}}, {{0, -0.15f, -0.02f}, {0.095f, 0.02f}}, {{0, -0.25f, -0.02f}, vec2(0)}});
    });
}

Mesh Body(const Rig& rig, int bandana, const Material& material) {
    Mesh mesh(material);
    AddTorso(mesh, rig);
    AddJacketDetails(mesh, rig);
    AddHead(mesh, rig);
    AddBandanaEnds(mesh, bandana);
    mesh.mirrored([&](int side) {
        AddArm(mesh, rig, side, {JACKET, TRIM, SKIN});
        AddFist(mesh, rig, side);
        AddLeg(mesh, rig, side, {TROUSERS, TROUSERS * 0.9f, SHOES});
        AddShoe(mesh, rig, side, Square(0.22f));
    });
    return mesh;
}

void AddPoints(Model& model, const Rig& rig) {
    const auto point = [&](const std::string& name, int bone, vec3 position, vec3 degrees = vec3(0)) {
        // Turns a model position into an offset from the bone: a bone at height 1 and a point at
        // 1.25 give 0.25. Only the translation is taken off, which fits bones that rest unrotated.
        model.addPoint(name, position - vec3(model.matrixOf(bone, {})[3]), degrees, bone);
    };
    const vec3 barrelAlongArm = {90, 0, 0};
    for (const int side : {-1, 1}) {
        const std::string name = side < 0 ? "Left" : "Right";
        const float x = float(side) * rig.build.shoulderX;
        point(name + "WeaponPoint", rig.arm(side).end, {x, WRIST_Y - 0.085f, 0}, barrelAlongArm);
        point(name + "WristPoint", rig.arm(side).lower, {x, WRIST_Y + 0.07f, 0});
        point(name + "ShoulderPoint", rig.arm(side).upper, {x, SHOULDER_Y, 0});
    }
    point("GrenadePoint", rig.arm(1).end, {rig.build.shoulderX - 0.09f, WRIST_Y - 0.11f, 0});
    point("ShockerDischargePoint", rig.chest, {0, 1.25f, 0.25f});
    point("TorchPoint", rig.chest, {-0.15f, 1.3f, 0.17f});
    point("BackPoint", rig.chest, {0, 1.2f, -0.15f});
    point("HatPoint", rig.head, {0, HEAD_Y + 0.33f, 0});
    point("GlassesPoint", rig.head, {0, HEAD_Y + 0.19f, FACE_Z});
    point("GrenadePoint1", rig.hips, {0.12f, 0.87f, -0.2f}, {8, 0, 0});
    point("GrenadePoint2", rig.hips, {0.24f, 0.87f, -0.11f}, {8, -50, 0});
    point("MedKitPoint", rig.hips, {-0.12f, 0.87f, -0.19f}, {0, 200, 0});
}

}  // namespace

Model Runner(const Suit& suit) {
    Model model;
    const int root = model.addBone("Bip01", vec3(0));
    Rig rig(model, "Bip01 ", "Pelvis", root, {});
    const int bandana = rig.addBone(model, "Bip01 Bandana", KNOT, rig.head);
    AddPoints(model, rig);
    // The material name has to match the one under which BakeSuit saves the palette.
    model.addSkin("Body", Body(rig, bandana, PaletteMaterial("Suits/" + suit.id, suit.palette)));
    model.clips = RunnerClips(rig, bandana);
    return model;
}

Model DressedRunner(const Suit& suit, const Mesh& weapon) {
    Model model = Runner(suit);
    // The name must be one that AddPoints made, as the result of find indexes the nodes directly.
    for (const WornPart& part : suit.parts) model.nodes[model.find(part.point)].mesh = part.mesh;
    for (const char* hand : {"LeftWeaponPoint", "RightWeaponPoint"}) model.nodes[model.find(hand)].mesh = weapon;
    return model;
}

}  // namespace baker::cast
