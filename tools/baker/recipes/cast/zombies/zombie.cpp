/*
 * Turns a zombie record into a skinned model and builds the loose body pieces. The rig comes
 * first, since parts of the body are bound to its bones; torso, clothes, limbs, neck and head or
 * stump follow in one mesh. Fat bodies are built at normal scale and enlarged at the very end. The
 * pieces need no rig: they are small meshes around their own origin that share the first zombie's
 * material.
 */
#include "recipes/cast/zombies/zombie.h"

#include "recipes/cast/studio/detailing.h"

namespace baker::cast {
namespace {

void AddTatters(Mesh& mesh, float y, vec2 size, float z) {
    // One length for each edge of the outline, so BODY_OUTLINE may have at most eight points
    // unless this table grows.
    constexpr float LENGTHS[] = {0.13f, 0.05f, 0.1f, 0.03f, 0.15f, 0.07f, 0.04f, 0.11f};
    const auto hem = [&](size_t i) {
        // The index wraps around, so the last edge closes the loop back to the first point.
        const vec2 point = BODY_OUTLINE[i % BODY_OUTLINE.size()] * size;
        return vec3(point.x, y, point.y + z);
    };
    for (size_t i = 0; i < BODY_OUTLINE.size(); ++i) {
        // The tip hangs 35% along the edge, pushed out by 8% to stand off the body. With a hem at
        // 0.96, the first one ends at 0.96 - 0.13 = 0.83.
        const vec3 tip = glm::mix(hem(i), hem(i + 1), 0.35f) * vec3(1.08f, 1, 1.08f) - vec3(0, LENGTHS[i], 0);
        mesh.polygon({hem(i), hem(i + 1), tip});
    }
}

void AddLeanTorso(Mesh& mesh, const Rig& rig) {
    // A ring without paint or binding keeps the one before it; the empty braces skip the paint so
    // that a bone can be named. TROUSERS therefore reaches up to 0.96, where the jacket starts.
    mesh.loft(BODY_OUTLINE, {{{0, 0.75f, 0}, {0.34f, 0.22f}, TROUSERS, Binding{rig.hips}},
                             {{0, 0.87f, 0}, {0.41f, 0.27f}},
                             {{0, 0.96f, 0}, {0.41f, 0.28f}, JACKET, Binding{rig.spine}},
                             {{0, 1.08f, 0}, {0.44f, 0.28f}, {}, Binding{rig.chest}},
                             {{0, 1.34f, 0}, {0.51f, 0.28f}},
                             {{0, 1.42f, -0.01f}, {0.33f, 0.21f}}});
    // A little wider than the torso's 0.41 at this height, so the rags hang outside the trousers.
    AddTatters(mesh.bind({rig.spine}), 0.96f, {0.415f, 0.285f}, 0);
    mesh.bind({rig.chest});
    // A negative depth makes the patch face backwards, and the extra 0.003 lifts it off the back.
    Patch(mesh, BLOOD, Star({0.05f, 1.2f}, 0.11f, 4), -RIBS_Z - 0.003f);
}

void AddFatTorso(Mesh& mesh, const Rig& rig) {
    // The band from 0.74 to 0.86 is bare belly below the jacket. The rings there move forward by
    // up to 0.1, which is why the tatters get the same offset.
    mesh.loft(BODY_OUTLINE, {{{0, 0.62f, 0.03f}, {0.56f, 0.38f}, TROUSERS, Binding{rig.hips}},
                             {{0, 0.74f, 0.06f}, {0.84f, 0.62f}, SKIN},
                             {{0, 0.86f, 0.1f}, {0.94f, 0.72f}, JACKET, Binding{rig.spine}},
                             {{0, 1.13f, 0.1f}, {0.92f, 0.72f}},
                             {{0, 1.33f, 0.02f}, {0.8f, 0.5f}, {}, Binding{rig.chest}},
                             {{0, 1.45f, -0.01f}, {0.46f, 0.34f}}});
    AddTatters(mesh.bind({rig.spine}), 0.86f, {0.945f, 0.725f}, 0.1f);
}

/// One eye bulges and the other droops, over a hanging jaw.
void AddFace(Mesh& mesh) {
    Patch(mesh, SKIN * 0.5f, Oval({-0.078f, 0.205f}, {0.155f, 0.165f}, 7), FACE_Z);
    Patch(mesh, SKIN * 0.5f, Oval({0.082f, 0.195f}, {0.13f, 0.115f}), FACE_Z);
    // The bulging eye reaches FACE_Z + 0.025, so its pupil sits at 0.027. The drooping eye is flat
    // at 0.003 and needs only 0.005.
    mesh.paint(Glowing(EYES))
        .cone({-0.078f, 0.21f, FACE_Z}, {-0.078f, 0.21f, FACE_Z + 0.025f}, 0.064f, 0.048f, 6, BOTTOM);
    Patch(mesh, DARK, Oval({-0.088f, 0.212f}, vec2(0.032f), 5), FACE_Z + 0.027f);
    Patch(mesh, Glowing(EYES), {{0.04f, 0.19f}, {0.06f, 0.16f}, {0.115f, 0.165f}, {0.13f, 0.215f}}, FACE_Z + 0.003f);
    Patch(mesh, DARK, Oblong({0.085f, 0.186f}, vec2(0.025f)), FACE_Z + 0.005f);
    mesh.paint(SKIN * 0.75f).beam({0.015f, 0.205f, FACE_Z}, {0.15f, 0.25f, FACE_Z}, {0.04f, 0.035f});
    Patch(mesh, DARK, {{-0.02f, 0.115f}, {0.024f, 0.115f}, {0.002f, 0.155f}}, FACE_Z + 0.003f);

    // The mouth's front is 0.002 before the face and the teeth are at 0.005. Sides that face into
    // the head are left out.
    mesh.paint(DARK).block({-0.1f, -0.04f, 0.1f}, {0.1f, 0.085f, FACE_Z + 0.002f}, BACK | TOP | BOTTOM);
    for (const float x : {-0.07f, -0.02f, 0.06f})
        Patch(mesh, BONE, Oblong({x, 0.066f}, {0.038f, 0.04f}), FACE_Z + 0.005f);
    // Tilts what follows, so the jaw hangs open and askew. The upper face has to be finished
    // before this.
    const auto jaw = mesh.at({0, -0.04f, 0.11f}, {10, 0, 6});
    mesh.paint(SKIN * 0.92f).taper({0, -0.04f, 0}, {0.2f, 0.22f}, {0, 0.03f, 0}, {0.29f, 0.26f});
    // Measured in the jaw's own frame: its top is 0.26 deep, so the front edge lies at 0.13 and
    // the blood just before it.
    Patch(mesh, BLOOD, {{0.02f, 0.03f}, {0.045f, -0.035f}, {0.08f, 0.03f}}, 0.133f);
    for (const float x : {-0.07f, 0.03f})
        mesh.paint(BONE).taper({x, 0.03f, 0.11f}, {0.045f, 0.03f}, {x, 0.07f, 0.11f}, {0.025f, 0.02f}, BOTTOM | BACK);
}

void AddHead(Mesh& mesh, const Zombie& zombie) {
    AddSkull(mesh);
    AddFace(mesh);
    // Runs after the skull and face, so hair can lie over them, and before the double chin, which
    // sets its own paint.
    zombie.groom(mesh);
    if (zombie.isFat)
        mesh.loft(Round(6),
                  {{{0, -0.09f, -0.02f}, {0.5f, 0.4f}, SKIN * 0.9f},
                   {{0, 0.02f, -0.03f}, {0.54f, 0.42f}},
                   {{0, 0.14f, -0.02f}, {0.4f, 0.36f}}},
                  TOP);
}

// The direction is not normalised, so its length stretches the stump: a length of 1 gives 0.13 of
// bone, 1.6 gives 0.208.
void AddStump(Mesh& mesh, vec3 from, vec3 direction, float radius) {
    mesh.paint(BLOOD).cone(from, from + direction * 0.04f, radius, radius * 0.8f, 5, BOTTOM);
    mesh.paint(BONE).cone(from, from + direction * 0.13f, 0.022f, 0.034f, 4, BOTTOM);
}

Mesh Body(const Zombie& zombie, const Rig& rig, bool withHead) {
    Mesh mesh(ZombieMaterial(zombie));
    (zombie.isFat ? AddFatTorso : AddLeanTorso)(mesh, rig);
    zombie.dress(mesh, rig);
    mesh.mirrored([&](int side) {
        // Copies, so that tearing the clothes on one side leaves the record and the other side
        // whole.
        Sleeve arm = zombie.arms, leg = zombie.legs;
        if (side < 0) arm.lower = arm.cuff = leg.cuff = SKIN;  // torn off
        AddArm(mesh, rig, side, arm);
        AddClaw(mesh, rig, side);
        AddLeg(mesh, rig, side, leg);
        AddShoe(mesh, rig, side, Square(), side < 0 ? SKIN : SHOES, side < 0 ? SKIN * 0.7f : SOLES);
    });
    // Ends 0.01 above the head's joint, so neck and head overlap and no gap opens between them.
    mesh.bind({rig.neck}).paint(SKIN * 0.75f).cylinder({0, 1.38f, 0}, {0, HEAD_Y + 0.01f, 0}, 0.1f, 5, TOP | BOTTOM);
    // From here on the origin is the head's joint, as AddHead and the groom callbacks expect.
    const auto joint = mesh.at({0, HEAD_Y, 0});
    if (withHead) {
        AddHead(mesh.bind({rig.head}), zombie);
    } else {
        // Stays bound to the neck, the last bone set, so a headless body puts no stump on the head
        // bone.
        AddStump(mesh, vec3(0), {0, 1, 0}, 0.115f);
    }
    return mesh;
}

// An empty mesh with the first zombie's material, so all loose pieces share one material whichever
// zombie they fall from.
Mesh Piece() { return Mesh(ZombieMaterial(Zombies().front())); }

Mesh ArmPiece() {
    Mesh mesh = Piece();
    mesh.paint(JACKET)
        .cone({0, 0.2f, 0}, {0, 0, 0}, 0.095f, 0.08f, 5)
        .paint(SKIN)
        .cone({0, 0.02f, 0}, {0, -0.17f, 0.1f}, 0.07f, 0.05f, 5, BOTTOM);
    mesh.beam({0, -0.15f, 0.09f}, {0, -0.31f, 0.15f}, {0.16f, 0.06f});
    AddStump(mesh, {0, 0.2f, 0}, {0, 1, 0}, 0.085f);
    return mesh;
}

Mesh LegPiece() {
    Mesh mesh = Piece();
    mesh.paint(TROUSERS).cone({0, 0.2f, 0}, {0, -0.18f, 0}, 0.11f, 0.08f, 5);
    mesh.paint(SHOES).taper({0, -0.3f, 0.06f}, {0.17f, 0.32f}, {0, -0.16f, 0.02f}, {0.14f, 0.2f});
    AddStump(mesh, {0, 0.2f, 0}, {0, 1, 0}, 0.1f);
    return mesh;
}

Mesh TorsoPiece() {
    Mesh mesh = Piece();
    mesh.paint(JACKET).taper({0, -0.1f, 0}, {0.36f, 0.26f}, {0, 0.18f, 0}, {0.46f, 0.26f});
    AddStump(mesh, {0, 0.18f, 0}, {0, 1, 0}, 0.1f);
    // The longer downward direction makes the spine stick out further below than the neck does
    // above.
    AddStump(mesh, {0, -0.1f, 0}, {0, -1.6f, 0}, 0.16f);
    return mesh;
}

Mesh HeadPiece() {
    Mesh head = Piece();
    AddSkull(head);
    AddFace(head);
    // The face is built around the head's joint, so the finished head is moved down by 0.17 to
    // bring the origin inside it.
    return Piece().add(head, {0, -0.17f, 0});
}

Mesh BonePiece() {
    Mesh mesh = Piece();
    mesh.paint(BONE).cylinder({0, -0.14f, 0}, {0, 0.14f, 0}, 0.028f, 4, TOP | BOTTOM);
    for (const float y : {-0.15f, 0.15f}) mesh.sphere({0, y, 0}, {0.085f, 0.05f, 0.05f}, 4, 2);
    return mesh;
}

Mesh SkullPiece() {
    Mesh mesh = Piece();
    // Two shells share the rim at radius 0.12: a raw underside and a skin-covered dome.
    mesh.paint(BLOOD)
        .lathe(vec3(0), {{0, -0.02f}, {0.12f, -0.03f}}, 5)
        .paint(SKIN)
        .lathe(vec3(0), {{0.12f, -0.03f}, {0.09f, 0.04f}, {0, 0.06f}}, 5);
    return mesh;
}

Mesh EyePiece() {
    Mesh mesh = Piece();
    mesh.paint(EYES)
        .sphere(vec3(0), vec3(0.06f), 5, 3)
        .paint(BLOOD)
        .cone({0, 0, -0.03f}, {0, -0.03f, -0.16f}, 0.025f, 0, 3, BOTTOM);
    Patch(mesh, DARK, Oval({0, 0}, vec2(0.04f), 5), 0.047f);
    return mesh;
}

}  // namespace

Rig AddZombieRig(Model& model, bool isFat) {
    return Rig(model, "", "Hips", Model::NO_PARENT, isFat ? Rig::Build{0.2f, 0.47f} : Rig::Build{});
}

// Bone positions, meshes and clip positions must grow by the same factor, or the bones would jump
// back to the small skeleton when a clip plays. Rotations stay as they are.
Model Enlarged(Model model) {
    for (Model::Node& node : model.nodes) {
        node.rest.position *= FAT_SCALE;
        node.mesh = Mesh().add(node.mesh, vec3(0), vec3(0), vec3(FAT_SCALE));
    }
    for (Clip& clip : model.clips) {
        // The old function is copied into the new one before it is replaced; calling clip.poseAt
        // inside would call itself without end.
        clip.poseAt = [small = clip.poseAt](float frame) {
            Pose pose = small(frame);
            for (Transform& bone : pose) bone.position *= FAT_SCALE;
            return pose;
        };
    }
    return model;
}

Model ZombieModel(const Zombie& zombie, bool withHead) {
    Model model;
    const Rig rig = AddZombieRig(model, zombie.isFat);
    model.addSkin("Body", Body(zombie, rig, withHead));
    return zombie.isFat ? Enlarged(model) : model;
}

std::vector<Item> ZombiePieces() {
    // The ids become file names in the recipe, so renaming one moves its model.
    return {{"arm", ArmPiece()},     {"leg", LegPiece()},
            {"torso", TorsoPiece()}, {"head", HeadPiece()},
            {"bone", BonePiece()},   {"skull", SkullPiece()},
            {"eye", EyePiece()},     {"meat", Piece().paint(BLOOD).sphere(vec3(0), {0.11f, 0.07f, 0.08f}, 5, 3)}};
}

}  // namespace baker::cast
