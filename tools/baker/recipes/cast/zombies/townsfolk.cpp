/*
 * Describes seven zombies as plain records and hands them out through one list. A record holds an
 * id, a build, a palette, limb paints, a hat mesh and two callbacks that run later, while the body
 * is built. The dress callback runs after the torso and works in body coordinates; the groom
 * callback runs after the skull and face, with the head's joint as origin. Hats use the head's
 * joint too, but stay separate meshes, which get their final scale and material when the list is
 * made.
 */
#include "recipes/cast/studio/detailing.h"
#include "recipes/cast/zombies/zombie.h"

namespace baker::cast {
namespace {

constexpr uint32_t GLARE = 0xfff7b0, WHITE = 0xe9e6da, BLACK = 0x2a2830;
constexpr vec3 BROW = {0, 0.33f, 0};  // where a hat sits, from the head's joint
constexpr float THIN = 0.88f, STOUT = 1.45f;

// The lathe profiles are pairs of radius and height above BROW. The dark band starts at radius
// 0.26 and height 0.03, just under the brim's slope there (about 0.035), so no gap shows between
// them. The crown dips from 0.23 at its rim to 0.18 in the middle, which gives the dent.
Mesh Fedora() {
    Mesh mesh;
    mesh.paint(HAT)
        .lathe(BROW, {{0, 0}, {0.38f, -0.02f}, {0.25f, 0.04f}})
        .paint(DARK)
        .lathe(BROW, {{0.26f, 0.03f}, {0.25f, 0.1f}});
    return mesh.paint(HAT).lathe(BROW, {{0.25f, 0.1f}, {0.2f, 0.23f}, {0, 0.18f}});
}

Mesh SafetyHelmet() {
    Mesh mesh;
    mesh.paint(HAT).lathe(BROW, {{0, -0.01f}, {0.33f, -0.01f}, {0.27f, 0.03f}, {0.24f, 0.15f}, {0, 0.23f}});
    // A ridge from front to back. The dome peaks at 0.33 + 0.23 = 0.56 and the ridge at 0.58, so
    // it stands 0.02 proud; its bottom is hidden in the dome and left out.
    return mesh.paint(HAT * 0.85f).taper({0, 0.4f, 0}, {0.08f, 0.54f}, {0, 0.58f, 0}, {0.06f, 0.24f}, BOTTOM);
}

Mesh TrafficCone() {
    Mesh mesh;
    const auto tilt = mesh.at({0, 0.39f, 0}, {-6, 15, 8});
    mesh.paint(HAT * 0.85f).box(vec3(0), {0.52f, 0.045f, 0.52f});
    // A ring's paint holds from that ring upwards until another ring changes it, so the pale
    // stripe runs from 0.2 to 0.33 and the tip keeps the HAT paint.
    return mesh.loft(Round(7),
                     {{{0, 0, 0}, vec2(0.44f), HAT},
                      {{0, 0.2f, 0}, vec2(0.32f), BONE},
                      {{0, 0.33f, 0}, vec2(0.23f), HAT},
                      {{0, 0.55f, 0}, vec2(0.08f)}},
                     BOTTOM);
}

Mesh PaperCap() {
    Mesh mesh;
    const auto tilt = mesh.at({0, 0.41f, 0.03f}, {0, 0, -10});
    // The rings shrink to 0.04 across but grow to 0.46 from front to back, so the cap folds up
    // into a long ridge.
    return mesh.loft(
        Round(6),
        {{{0, 0, 0}, {0.3f, 0.42f}, JACKET}, {{0, 0.05f, 0}, {0.29f, 0.43f}, HAT}, {{0, 0.17f, 0}, {0.04f, 0.46f}}});
}

Mesh PeakedCap() {
    Mesh mesh;
    mesh.loft(Round(8), {{BROW, vec2(0.5f), DARK},
                         {{0, 0.39f, 0}, vec2(0.5f), HAT},
                         {{0, 0.49f, 0.02f}, vec2(0.62f)},
                         {{0, 0.53f, 0.02f}, vec2(0.4f)}});
    // At height 0.43 the cap is about 0.55 wide and its centre has moved forward by 0.008, which
    // puts its front near 0.28. Depth 0.295 keeps the middle of the star clear of it.
    Patch(mesh, ACCENT, Star({0, 0.43f}, 0.06f), 0.295f);
    return mesh.paint(DARK).taper({0, 0.315f, 0.28f}, {0.36f, 0.2f}, {0, 0.37f, 0.22f}, {0.3f, 0.08f});
}

Mesh Toque() {
    Mesh mesh;
    return mesh.paint(HAT).lathe(BROW, {{0, 0}, {0.25f, 0}, {0.23f, 0.2f}, {0.33f, 0.27f}, {0.3f, 0.4f}, {0, 0.44f}});
}

Mesh BucketHat() {
    Mesh mesh;
    mesh.paint(HAT).lathe(BROW, {{0, 0.02f}, {0.37f, -0.04f}, {0.26f, 0.05f}, {0.22f, 0.19f}, {0, 0.2f}});
    // The band must stay just outside the crown. At height 0.1 the crown's radius is about 0.246
    // and the band's is 0.252.
    return mesh.paint(JACKET).lathe(BROW, {{0.268f, 0.045f}, {0.252f, 0.1f}});
}

// The wound lies 0.002 in front of RIBS_Z and the bones 0.005, so the layers never share a depth
// and the bones stay on top. Made for lean bodies, whose chest surface is at RIBS_Z.
void AddBareRibs(Mesh& mesh, vec2 at) {
    Patch(mesh, BLOOD * 0.7f, Oval(at, {0.13f, 0.16f}, 5), RIBS_Z + 0.002f);
    for (const float y : {-0.04f, 0.0f, 0.04f})
        Patch(mesh, BONE, Oblong(at + vec2(0, y), {0.085f, 0.018f}), RIBS_Z + 0.005f);
}

// Matches the signature of a groom callback, and Cook passes it as one directly.
void AddBrain(Mesh& mesh) { mesh.paint(BLOOD).sphere({0.07f, 0.375f, 0.07f}, {0.13f, 0.08f, 0.14f}, 6, 3); }

// At 0.008 in front of RIBS_Z the tie covers both layers of AddBareRibs. The lower tip is off
// centre, at x 0.015, so the tie hangs askew.
void AddTie(Mesh& mesh, Paint paint) {
    Patch(mesh, paint,
          {{0, 1.35f},
           {-0.03f, 1.32f},
           {-0.012f, 1.29f},
           {-0.03f, 1.11f},
           {0.015f, 1.05f},
           {0.045f, 1.12f},
           {0.014f, 1.29f},
           {0.03f, 1.32f}},
          RIBS_Z + 0.008f);
}

Zombie Clerk() {
    const auto dress = [](Mesh& mesh, const Rig& rig) {
        mesh.bind({rig.chest});
        Patch(mesh, SHIRT, {{0, 1.08f}, {0.11f, 1.345f}, {-0.11f, 1.345f}}, RIBS_Z);
        AddTie(mesh, ACCENT);
        AddBareRibs(mesh, {-0.1f, 1.15f});
    };
    const auto groom = [](Mesh& mesh) {
        // Starts low at the back of the head and widens as it rises, leaving the crown open for
        // the brain added next.
        mesh.loft(HEAD_OUTLINE, {{{0, 0.1f, -0.1f}, {0.41f, 0.21f}, HAIR}, {{0, 0.31f, -0.07f}, {0.47f, 0.3f}}});
        AddBrain(mesh);
    };
    return {"clerk",
            false,
            {.skin = 0x8fcf5a,
             .hair = 0x4a4038,
             .top = 0x8a7fa0,
             .trim = BLACK,
             .shirt = WHITE,
             .trousers = 0x5f5674,
             .shoes = 0x4a2e20,
             .accent = 0xd8362c,
             .hat = 0x7a6248,
             .eyes = GLARE},
            {JACKET, JACKET, SHIRT, THIN},
            {TROUSERS, TROUSERS, TROUSERS, THIN},
            dress,
            groom,
            Fedora()};
}

Zombie Roadworker() {
    const auto dress = [](Mesh& mesh, const Rig& rig) {
        mesh.bind({rig.chest});
        // Slightly larger than the torso so that it wraps around it: at height 1.1 the lean torso
        // is about 0.445 wide and the band 0.455. Both ends stay open because the body fills them.
        mesh.loft(BODY_OUTLINE, {{{0, 1.1f, 0}, {0.455f, 0.29f}, TRIM}, {{0, 1.15f, 0}, {0.47f, 0.29f}}}, TOP | BOTTOM);
        Patch(mesh, SHIRT, Oblong({0, 1.21f}, {0.1f, 0.26f}), RIBS_Z + 0.005f);
        // A height of 0.19 around 1.245 spans 1.15 to 1.34, so these strips begin where the band
        // around the body ends.
        mesh.mirrored([&](int) { Patch(mesh, TRIM, Oblong({0.11f, 1.245f}, {0.045f, 0.19f}), RIBS_Z); });
    };
    const auto groom = [](Mesh& mesh) {
        AddHair(mesh, 0.16f);
        mesh.mirrored([&](int) {
            // No paint is set here: the sideburns take the one AddHair leaves behind, so AddHair
            // has to run first.
            mesh.taper({0.14f, -0.03f, 0.13f}, {0.08f, 0.14f}, {0.185f, 0.13f, 0.11f}, {0.05f, 0.13f});
        });
    };
    return {"roadworker",
            false,
            {.skin = 0x74c06a,
             .hair = 0x9a4a20,
             .top = 0xe8862c,
             .trim = 0xe8f0c0,
             .shirt = 0x4f6a86,
             .trousers = 0x3f5a82,
             .shoes = 0x8a5a2c,
             .hat = 0xf0d040,
             .eyes = GLARE},
            {SHIRT, SKIN},
            {TROUSERS},
            dress,
            groom,
            SafetyHelmet()};
}

Zombie Punk() {
    const auto dress = [](Mesh& mesh, const Rig& rig) {
        mesh.bind({rig.chest});
        Patch(mesh, SKIN, {{-0.06f, 1.08f}, {0.06f, 1.08f}, {0.11f, 1.345f}, {-0.11f, 1.345f}}, RIBS_Z);
        AddBareRibs(mesh, {0.01f, 1.2f});
        mesh.mirrored([&](int side) {
            // The spikes are bound to the upper arm of their own side, so they follow the arm and
            // not the chest.
            mesh.bind({rig.arm(side).upper}).paint(METAL);
            // Doubling z at the tip spreads the pair: bases 0.04 from the middle end in points
            // 0.08 from it.
            for (const float z : {-0.04f, 0.04f})
                mesh.cone({0.28f, 1.36f, z}, {0.37f, 1.49f, 2 * z}, 0.035f, 0, 3, BOTTOM);
        });
    };
    const auto groom = [](Mesh& mesh) {
        // Turns the outline's x axis to run from back to front, so the crest follows the middle of
        // the skull and the extrusion depth becomes its thickness from side to side.
        const auto sideways = mesh.at(vec3(0), {0, -90, 0});
        mesh.paint(HAIR).extrude({{0.19f, 0.33f},
                                  {0.27f, 0.52f},
                                  {0.11f, 0.47f},
                                  {0.09f, 0.63f},
                                  {-0.02f, 0.49f},
                                  {-0.13f, 0.61f},
                                  {-0.14f, 0.45f},
                                  {-0.31f, 0.47f},
                                  {-0.23f, 0.33f},
                                  {-0.34f, 0.24f},
                                  {-0.17f, 0.15f}},
                                 -0.035f, 0.035f);
    };
    return {"punk",
            false,
            {.skin = 0xa6d468,
             .hair = 0xf0409a,
             .top = 0x3a3644,
             .trim = BLACK,
             .shirt = WHITE,
             .trousers = 0xa83440,
             .shoes = BLACK,
             .hat = 0xf0701c,
             .eyes = GLARE},
            {SKIN, SKIN, DARK, THIN},
            {TROUSERS, TROUSERS, SHOES, THIN},
            dress,
            groom,
            TrafficCone()};
}

Zombie Waitress() {
    const auto dress = [](Mesh& mesh, const Rig& rig) {
        // The skirt swings with the hips while the waistband, from 0.94 up, follows the spine. The
        // first ring paints only the hem, from 0.6 to 0.65.
        mesh.loft(BODY_OUTLINE,
                  {{{0, 0.6f, 0.02f}, {0.6f, 0.56f}, SHIRT, Binding{rig.hips}},
                   {{0, 0.65f, 0.02f}, {0.58f, 0.52f}, JACKET},
                   {{0, 0.94f, 0}, {0.44f, 0.32f}, SHIRT, Binding{rig.spine}},
                   {{0, 0.99f, 0}, {0.43f, 0.3f}}},
                  TOP);
        // The apron is a polygon and not a Patch because it has to lean with the skirt. At height
        // 0.68 the skirt's front is at about 0.268 and the apron at 0.28; at 0.93 they are at
        // about 0.164 and 0.185.
        mesh.bind({rig.hips})
            .paint(SHIRT)
            .polygon({{-0.1f, 0.93f, 0.185f}, {-0.13f, 0.68f, 0.28f}, {0.13f, 0.68f, 0.28f}, {0.1f, 0.93f, 0.185f}});
        mesh.bind({rig.chest});
        mesh.mirrored([&](int) {
            // Half a collar with its inner edge at x 0, so it meets its mirror image in the
            // middle.
            Patch(mesh, SHIRT, {{0, 1.3f}, {0.08f, 1.25f}, {0.14f, 1.345f}, {0, 1.345f}}, RIBS_Z);
        });
        Patch(mesh, BLOOD, Star({-0.05f, 1.16f}, 0.075f), RIBS_Z);
    };
    const auto groom = [](Mesh& mesh) {
        AddHair(mesh, 0.05f);
        mesh.mirrored([&](int) {
            // Like the fringe of sideburns on other heads, the bunches set no paint and rely on
            // AddHair having run just before.
            mesh.loft(Round(5), {{{0.32f, -0.08f, -0.04f}, vec2(0.04f)},
                                 {{0.29f, 0.1f, -0.04f}, vec2(0.18f)},
                                 {{0.21f, 0.33f, -0.02f}, vec2(0.11f)}});
        });
        Patch(mesh, HAIR, {{-0.14f, 0.335f}, {-0.02f, 0.335f}, {0.06f, 0.27f}, {0.15f, 0.335f}, {0.15f, 0.34f}},
              FACE_Z + 0.017f);
    };
    return {"waitress",
            false,
            {.skin = 0x92d682,
             .hair = 0xe8c050,
             .top = 0xe87a9c,
             .trim = WHITE,
             .shirt = WHITE,
             .trousers = 0xe87a9c,
             .shoes = 0xc02838,
             .hat = WHITE,
             .eyes = GLARE},
            {JACKET, SKIN, SKIN, 0.8f},
            {SKIN, SKIN, SHIRT, 0.75f},
            dress,
            groom,
            PaperCap()};
}

Zombie Patrolman() {
    const auto dress = [](Mesh& mesh, const Rig& rig) {
        mesh.bind({rig.chest});
        // The palette below sets no accent, so the badge on the chest and the star on the cap use
        // the default accent of Palette.
        AddTie(mesh, TROUSERS);
        Patch(mesh, ACCENT, Star({-0.1f, 1.25f}, 0.055f), RIBS_Z);
        AddBareRibs(mesh, {0.1f, 1.16f});
        mesh.mirrored([&](int) { mesh.paint(TROUSERS).beam({0.15f, 1.425f, 0}, {0.3f, 1.4f, 0}, {0.11f, 0.03f}); });
        mesh.bind({rig.hips}).paint(DARK).box({0.23f, 0.8f, 0}, {0.07f, 0.2f, 0.12f});
    };
    const auto groom = [](Mesh& mesh) {
        AddHair(mesh, 0.14f);
        // The moustache starts at height 0.085, the top edge of the mouth made by AddFace. Its
        // back lies against the face and is left out.
        mesh.taper({0, 0.085f, 0.21f}, {0.22f, 0.04f}, {0, 0.125f, 0.205f}, {0.12f, 0.03f}, BACK);
    };
    return {"patrolman",
            false,
            {.skin = 0x80c04c,
             .hair = 0x30282a,
             .top = 0x6f9fd8,
             .trim = BLACK,
             .shirt = WHITE,
             .trousers = 0x2c3a68,
             .shoes = BLACK,
             .hat = 0x2c3a68,
             .eyes = GLARE},
            {JACKET},
            {TROUSERS},
            dress,
            groom,
            PeakedCap()};
}

// Fat zombies are modelled at the same scale as lean ones; the finished model is enlarged
// afterwards, so these coordinates must not include FAT_SCALE.
Zombie Cook() {
    const auto dress = [](Mesh& mesh, const Rig& rig) {
        mesh.bind({rig.spine});
        mesh.paint(SHIRT).block({-0.27f, 0.6f, BELLY_Z - 0.02f}, {0.27f, 1.13f, BELLY_Z + 0.012f});
        // The apron string keeps the SHIRT paint of the block above. It is 0.945 wide where the
        // fat torso is about 0.93, so it runs around the body without sinking in.
        mesh.loft(BODY_OUTLINE, {{{0, 1.02f, 0.1f}, {0.945f, 0.735f}}, {{0, 1.07f, 0.1f}, {0.94f, 0.735f}}},
                  TOP | BOTTOM);
        // The apron's front is at BELLY_Z + 0.012, so stains need more than that to show; these
        // two use 0.02 and 0.015.
        Patch(mesh, BLOOD, Star({0.07f, 0.9f}, 0.16f, 7), BELLY_Z + 0.02f);
        Patch(mesh, BLOOD, Oval({-0.15f, 0.72f}, {0.08f, 0.11f}), BELLY_Z + 0.015f);
        mesh.bind({rig.chest})
            .paint(ACCENT)
            .taper({0, 1.22f, 0.39f}, {0.02f, 0.02f}, {0, 1.41f, 0.17f}, {0.42f, 0.16f});
        // The cleaver is built upright around its own origin and then tilted as a whole into the
        // shoulder. It stays bound to the chest, the last bone set.
        const auto cleaver = mesh.at({0.2f, 1.42f, -0.08f}, {0, 20, -35});
        mesh.paint(METAL)
            .box({0, 0.08f, 0}, {0.19f, 0.3f, 0.02f})
            .paint(LEATHER)
            .box({0.06f, 0.31f, 0}, {0.05f, 0.18f, 0.04f});
    };
    return {"cook",
            true,
            {.skin = 0x9cc44a,
             .hair = BLACK,
             .top = 0xb8bcc4,
             .trim = BLACK,
             .shirt = 0xf4f0e4,
             .trousers = 0x484452,
             .shoes = BLACK,
             .accent = 0xd8362c,
             .hat = 0xf4f0e4,
             .eyes = GLARE},
            {JACKET, SKIN, SKIN, STOUT},
            {TROUSERS, TROUSERS, TROUSERS, STOUT},
            dress,
            AddBrain,
            Toque()};
}

Zombie Tourist() {
    const auto dress = [](Mesh& mesh, const Rig& rig) {
        mesh.bind({rig.spine});
        for (const vec2& at : {vec2(-0.19f, 1.05f), vec2(0.2f, 0.95f), vec2(-0.1f, 0.92f)}) {
            // Patch picks the facing from the sign of z, so one loop can decorate both belly and
            // back.
            for (const float z : {BELLY_Z, FAT_BACK_Z}) Patch(mesh, TRIM, Star(at, 0.075f), z);
        }
        mesh.paint(DARK).box({0.04f, 1.1f, 0.49f}, {0.24f, 0.15f, 0.09f});
        // The camera's front is at 0.49 + 0.045 = 0.535. The lens starts at 0.53, slightly inside,
        // so its open end is hidden.
        mesh.paint(METAL).cylinder({0.04f, 1.1f, 0.53f}, {0.04f, 1.1f, 0.59f}, 0.055f, 6, BOTTOM);
        // The swim ring bulges to 1.22 and narrows to 0.9 at height 0.9, where the torso is about
        // 0.937 wide, so its upper edge tucks into the belly at the sides.
        mesh.loft(Round(8),
                  {{{0, 0.7f, 0.08f}, {0.95f, 0.8f}, ACCENT},
                   {{0, 0.77f, 0.08f}, {1.22f, 1.04f}},
                   {{0, 0.86f, 0.08f}, {1.2f, 1.02f}},
                   {{0, 0.9f, 0.08f}, {0.9f, 0.72f}}},
                  TOP | BOTTOM);
    };
    return {"tourist",
            true,
            {.skin = 0x7cc060,
             .hair = 0xb8b0a0,
             .top = 0xe0508a,
             .trim = 0xfff0b0,
             .shirt = WHITE,
             .trousers = 0xc8b078,
             .shoes = 0x8a5a2c,
             .hat = 0xe8dcb0,
             .eyes = GLARE},
            {JACKET, SKIN, SKIN, STOUT},
            {TROUSERS, SKIN, SHIRT, STOUT},
            dress,
            [](Mesh& mesh) { AddHair(mesh, 0.18f); },
            BucketHat()};
}

}  // namespace

// The list must not be empty, and its order matters: the first entry lends its palette to the
// loose pieces and to the frozen material.
std::vector<Zombie> Zombies() {
    std::vector<Zombie> zombies = {Clerk(), Roadworker(), Punk(), Waitress(), Patrolman(), Cook(), Tourist()};
    for (Zombie& zombie : zombies) {
        // Hats are saved apart from the bodies, so enlarging a fat model does not reach them. They
        // are scaled here by the same factor, about the head's joint, to keep fitting.
        zombie.hat = Mesh().add(zombie.hat, vec3(0), vec3(0), vec3(zombie.isFat ? FAT_SCALE : 1));
        // Has to follow the line above, which replaces the hat with a new mesh.
        zombie.hat.materials = {ZombieMaterial(zombie)};
    }
    return zombies;
}

// The name must stay the same as the one under which the recipe saves the palette material.
Material ZombieMaterial(const Zombie& zombie) { return PaletteMaterial("Zombies/" + zombie.id, zombie.palette); }

}  // namespace baker::cast
