/*
 * Builds the meshes of ammunition, shop goods and street pickups from simple solids, and hands
 * them out as lists of named items. One function shapes one thing around its own centre, laying
 * flat marks a hair above the surface so that they don't flicker against it. Pickups reuse some of
 * the shop meshes, and Hovering enlarges, lifts and lights them. Paint is state held by the mesh:
 * a colour stays in force for the solids that follow until the next is set.
 */
#include "kit/model/light.h"
#include "recipes/cast/gear/gear.h"
#include "recipes/cast/studio/detailing.h"

namespace baker::cast {
namespace {

constexpr uint32_t BLACK = 0x2b2d36, GUNMETAL = 0x555d6c, STEEL = 0xb9c3cd, BRASS = 0xf0b840, COPPER = 0xd9763a,
                   OLIVE = 0x6c8a3c, RED = 0xe0362c, WHITE = 0xf6f3ea, YELLOW = 0xffc928, NOTE = 0x58bd58,
                   HIDE = 0x6b4226;

void PatchBothSides(Mesh& mesh, Paint paint, const Outline& outline, float z) {
    // Turning the mark by 180 degrees, not mirroring it, lets it read the same way round from both
    // sides. `side` must stay a named variable, as the turn lasts only while it lives. Callers
    // pass a `z` slightly over half the part's thickness.
    for (const float yaw : {0, 180}) {
        const auto side = mesh.at(vec3(0), {0, yaw, 0});
        Patch(mesh, paint, outline, -z);
    }
}

Mesh Magazine(float length) {
    Mesh mesh(PROP);
    mesh.paint(GUNMETAL)
        .box(vec3(0), {0.04f, length, 0.065f})
        .paint(BRASS)
        .box({0, length / 2, 0}, {0.025f, 0.025f, 0.05f}, BOTTOM);
    return mesh;
}

Mesh Shell(Paint paint, float radius, float length) {
    Mesh mesh(PROP);
    // The case takes the rear quarter and the load the rest. At length 0.18 the case runs from
    // -0.09 to -0.045 and the load on to 0.09; BOTTOM names the end hidden against the case.
    mesh.paint(paint).cylinder({0, 0, -length / 4}, {0, 0, length / 2}, radius, 5, BOTTOM);
    mesh.paint(BRASS).cylinder({0, 0, -length / 2}, {0, 0, -length / 4}, radius * 1.1f, 5);
    return mesh;
}

Mesh LauncherGrenade() {
    Mesh mesh(PROP);
    const auto forward = mesh.at(vec3(0), {90, 0, 0});
    // The lathe spins about y, so the pitch of 90 lays the round along +z. Neighbouring profiles
    // share an end point, such as (0.06, -0.03), which leaves no gap between colours.
    mesh.paint(BRASS).lathe(vec3(0), {{0, -0.1f}, {0.06f, -0.1f}, {0.06f, -0.03f}});
    mesh.paint(OLIVE).lathe(vec3(0), {{0.06f, -0.03f}, {0.065f, 0.04f}});
    mesh.paint(RED).lathe(vec3(0), {{0.065f, 0.04f}, {0.04f, 0.1f}, {0, 0.12f}});
    return mesh;
}

Mesh Grenade() {
    Mesh mesh(PROP);
    // A ring's paint fills the band up to the next ring, so the last ring needs none. The yellow
    // stripe thus runs from -0.012 to 0.012.
    mesh.loft(Round(8), {{{0, -0.085f, 0}, vec2(0.07f), OLIVE},
                         {{0, -0.05f, 0}, vec2(0.13f), Paint(OLIVE) * 0.8f},
                         {{0, -0.012f, 0}, vec2(0.145f), YELLOW},
                         {{0, 0.012f, 0}, vec2(0.145f), OLIVE},
                         {{0, 0.05f, 0}, vec2(0.125f), Paint(OLIVE) * 1.15f},
                         {{0, 0.075f, 0}, vec2(0.06f)}});
    mesh.paint(STEEL).box({0, 0.092f, 0}, {0.05f, 0.04f, 0.045f}, BOTTOM);
    mesh.extrude({{-0.025f, 0.112f},
                  {0.04f, 0.108f},
                  {0.08f, 0.045f},
                  {0.084f, -0.03f},
                  {0.094f, 0.05f},
                  {0.048f, 0.122f},
                  {-0.025f, 0.124f}},
                 -0.014f, 0.014f);
    std::vector<vec3> ring;
    // Seven points for six sides: the last, at 360 degrees, falls on the first and closes the
    // ring.
    for (int i = 0; i <= 6; ++i) ring.emplace_back(vec2(-0.052f, 0.088f) + OnCircle(60.0f * i) * 0.028f, 0.01f);
    mesh.paint(RED).tube(ring, 0.007f, 3, TOP | BOTTOM);
    return mesh;
}

Mesh FirstAidKit() {
    Mesh mesh(PROP);
    // The red band is 0.004 wider and taller than the case, so it shows 0.002 proud all round. The
    // heart lies 0.002 off the face at 0.045, and the plus 0.002 above the heart.
    mesh.paint(WHITE)
        .bevelBox(vec3(0), {0.22f, 0.17f, 0.09f}, 0.016f)
        .paint(RED)
        .box(vec3(0), {0.224f, 0.174f, 0.014f});
    mesh.paint(BLACK).tube({{-0.045f, 0.08f, 0}, {-0.035f, 0.115f, 0}, {0.035f, 0.115f, 0}, {0.045f, 0.08f, 0}}, 0.011f,
                           4, TOP | BOTTOM);
    PatchBothSides(mesh, RED, Heart({0, 0}, 0.125f), 0.047f);
    PatchBothSides(mesh, WHITE, Plus({0, 0.003f}, 0.055f), 0.049f);
    return mesh;
}

Mesh Battery() {
    Mesh mesh(PROP);
    mesh.loft(Square(0.2f), {{{0, -0.1f, 0}, vec2(0.11f), STEEL},
                             {{0, -0.09f, 0}, vec2(0.125f), 0x27407c},
                             {{0, 0.05f, 0}, vec2(0.125f), 0x50dcf8},
                             {{0, 0.09f, 0}, vec2(0.125f), STEEL},
                             {{0, 0.1f, 0}, vec2(0.1f)}});
    mesh.cylinder({0, 0.1f, 0}, {0, 0.122f, 0}, 0.026f);
    PatchBothSides(mesh, Glowing(YELLOW), Bolt({0, -0.02f}, 0.12f), 0.064f);
    return mesh;
}

/// Hangs below its origin; the lens is at (0, -0.028, 0.06).
Mesh LaserSight() {
    Mesh mesh(PROP);
    mesh.paint(GUNMETAL).box({0, -0.004f, -0.005f}, {0.03f, 0.02f, 0.05f});
    mesh.paint(BLACK).cylinder({0, -0.028f, -0.05f}, {0, -0.028f, 0.04f}, 0.02f);
    mesh.paint(STEEL).cone({0, -0.028f, 0.035f}, {0, -0.028f, 0.06f}, 0.022f, 0.026f);
    mesh.paint(RED)
        .cylinder({0, -0.028f, -0.04f}, {0, -0.028f, -0.03f}, 0.022f)
        .box({0, -0.028f, 0.005f}, {0.046f, 0.012f, 0.02f});
    // Just ahead of the cone's end at 0.06, or the glow would be lost in it.
    Patch(mesh, Glowing(0xff3028), Oval({0, -0.028f}, vec2(0.036f), 8), 0.061f);
    return mesh;
}

Mesh Backpack() {
    constexpr uint32_t CANVAS = 0xc8853c;
    Mesh mesh(PROP);
    mesh.paint(CANVAS)
        .bevelBox(vec3(0), {0.4f, 0.48f, 0.24f}, 0.05f)
        .bevelBox({0, -0.12f, 0.13f}, {0.28f, 0.17f, 0.09f}, 0.025f);
    mesh.paint(0x9a5c28).bevelBox({0, 0.16f, 0.015f}, {0.42f, 0.2f, 0.26f}, 0.045f);
    mesh.paint(OLIVE).cylinder({-0.25f, 0.32f, 0}, {0.25f, 0.32f, 0}, 0.075f);
    // Drawn for one side and repeated for the other. The layers step outwards: the flap's front is
    // at 0.145, the strap's at 0.152 and the buckle's at 0.16, while the strap's loop of 0.081
    // clears the roll of 0.075.
    mesh.mirrored([&](int) {
        mesh.paint(0x9a5c28).bevelBox({0.22f, -0.1f, 0}, {0.09f, 0.2f, 0.15f}, 0.025f);
        mesh.paint(HIDE)
            .box({0.1f, 0.11f, 0.145f}, {0.045f, 0.22f, 0.014f})
            .cylinder({0.08f, 0.32f, 0}, {0.125f, 0.32f, 0}, 0.081f);
        mesh.paint(BRASS)
            .box({0.1f, 0.055f, 0.153f}, {0.065f, 0.045f, 0.014f})
            .box({0, -0.08f, 0.178f}, {0.04f, 0.04f, 0.01f});
    });
    return mesh;
}

Mesh RandomBox() {
    const Outline question = {{-0.12f, 0.07f},  {-0.1f, 0.14f},   {-0.04f, 0.18f},  {0.05f, 0.18f},    {0.115f, 0.13f},
                              {0.115f, 0.05f},  {0.035f, -0.02f}, {0.035f, -0.07f}, {-0.035f, -0.07f}, {-0.035f, 0.01f},
                              {0.045f, 0.075f}, {0.03f, 0.115f},  {-0.03f, 0.115f}, {-0.05f, 0.06f}};
    Mesh mesh(PROP);
    mesh.paint(0x8a46d8).box(vec3(0), vec3(0.52f));
    // A turn adds one upright and two crossbars, so four turns give four uprights and eight bars
    // with no upright doubled. A bar of 0.43 just fits between uprights whose inner edges are at
    // 0.215 either side, which hides its LEFT and RIGHT ends.
    for (const float yaw : {0, 90, 180, 270}) {
        const auto side = mesh.at(vec3(0), {0, yaw, 0});
        mesh.paint(YELLOW).box({0.25f, 0, 0.25f}, {0.07f, 0.57f, 0.07f});
        for (const float y : {-0.25f, 0.25f}) mesh.box({0, y, 0.25f}, {0.43f, 0.07f, 0.07f}, LEFT | RIGHT);
        Patch(mesh, Glowing(WHITE), question, -0.263f);
        Patch(mesh, Glowing(WHITE), Oblong({0, -0.135f}, vec2(0.07f)), -0.263f);
    }
    return mesh;
}

Mesh AmmoBox() {
    Mesh mesh(PROP);
    mesh.paint(OLIVE).bevelBox({0, -0.12f, 0}, {0.56f, 0.3f, 0.26f}, 0.03f);
    PatchBothSides(mesh, YELLOW, Oblong({0, -0.12f}, {0.5f, 0.1f}), 0.133f);
    PatchBothSides(mesh, BLACK, Star({0, -0.12f}, 0.09f), 0.136f);
    for (const float x : {-0.17f, 0.0f, 0.17f}) {
        // The cases start 0.01 below the top of the box, at 0.03, so no gap shows. The tips start
        // at 0.22, where the cases end, with the same radius of 0.055.
        mesh.paint(BRASS).lathe({x, 0.02f, 0}, {{0.075f, 0}, {0.075f, 0.17f}, {0.055f, 0.2f}}, 6);
        mesh.paint(COPPER).lathe({x, 0.22f, 0}, {{0.055f, 0}, {0.045f, 0.07f}, {0, 0.14f}}, 6);
    }
    return mesh;
}

Mesh FoodTin() {
    Mesh mesh(PROP);
    mesh.loft(Round(10), {{{0, -0.24f, 0}, vec2(0.4f), STEEL},
                          {{0, -0.2f, 0}, vec2(0.38f), RED},
                          {{0, -0.1f, 0}, vec2(0.38f), 0xfff0c0},
                          {{0, 0.1f, 0}, vec2(0.38f), RED},
                          {{0, 0.2f, 0}, vec2(0.38f), STEEL},
                          {{0, 0.24f, 0}, vec2(0.4f), 0xe88a2c},
                          {{0, 0.27f, 0}, vec2(0.2f)}});
    PatchBothSides(mesh, 0x2c78c8,
                   {{-0.1f, 0},
                    {-0.03f, -0.055f},
                    {0.05f, -0.012f},
                    {0.1f, -0.05f},
                    {0.1f, 0.05f},
                    {0.05f, 0.012f},
                    {-0.03f, 0.055f}},
                   0.19f);
    // Equal steps in y and z tilt this thin disc by 45 degrees. Its lower edge comes to about y
    // 0.243 and z -0.197, so it seems hinged on the rim, which is at y 0.24 with a radius of 0.2.
    mesh.paint(STEEL).cylinder({0, 0.37f, -0.07f}, {0, 0.378f, -0.078f}, 0.18f, 10);
    return mesh;
}

Mesh CashBundle() {
    Mesh mesh(PROP);
    mesh.paint(0xd8f0c0).box(vec3(0), {0.5f, 0.27f, 0.09f}).paint(YELLOW).box(vec3(0), {0.1f, 0.28f, 0.11f});
    PatchBothSides(mesh, NOTE, Oblong({0, 0}, {0.47f, 0.24f}), 0.047f);
    PatchBothSides(mesh, 0x2c7c3c, Oval({0, 0}, {0.32f, 0.19f}), 0.05f);
    return mesh;
}

Mesh CashStack() {
    Mesh mesh(PROP);
    // The step of 0.11 in depth is the thickness of a bundle at its yellow band, so bundles touch
    // without cutting into each other.
    for (const float i : {-1, 0, 1}) mesh.add(CashBundle(), {0.04f * i, 0.08f * i, 0.11f * i}, {0, 0, 24 * i});
    return mesh;
}

Mesh CashBag() {
    Mesh mesh(PROP);
    // The profile narrows to 0.09 for the neck, flares to 0.19, then dips back to the axis at
    // 0.31, which leaves a hollow mouth for the bundle.
    mesh.paint(0xd9bc86).lathe(
        vec3(0),
        {{0, -0.3f}, {0.22f, -0.28f}, {0.31f, -0.16f}, {0.31f, 0.05f}, {0.09f, 0.25f}, {0.19f, 0.35f}, {0, 0.31f}});
    mesh.paint(RED).cylinder({0, 0.22f, 0}, {0, 0.27f, 0}, 0.12f);
    PatchBothSides(mesh, NOTE, Oval({0, -0.055f}, vec2(0.23f), 8), 0.289f);
    PatchBothSides(mesh, WHITE, Star({0, -0.055f}, 0.09f), 0.293f);
    return mesh.add(CashBundle(), {0, 0.38f, 0}, {0, 0, 70}, vec3(0.55f));
}

/// A pickup carries its own light, so that it is as bright in the sewer as by day.
Mesh Hovering(const Mesh& item, float scale = 1, float roll = 0) {
    constexpr float HEIGHT = 0.6f;
    // Placed and rolled before the light is baked, so the light falls from the same direction
    // however the item leans.
    Mesh mesh = Mesh(PROP).add(item, {0, HEIGHT, 0}, {0, 0, roll}, vec3(scale));
    BakeLight(mesh, {.sky = {1.15f, 1.15f, 1.15f},
                     .ground = 0xa0a0b0,
                     .sun = 0x484038,
                     .toSun = {0.6f, 0.5f, 0.7f},
                     .occlusion = 0});
    // The shading is already in the mesh; a lit material would apply light a second time.
    mesh.materials = {{.name = "Materials/Unlit", .lit = false}};
    return mesh;
}

}  // namespace

Mesh Stake() {
    Mesh mesh(PROP);
    mesh.paint(0xc89050).cone({0, 0, -0.22f}, {0, 0, 0.1f}, 0.03f, 0.036f, 5, TOP);
    mesh.paint(0xf4dcae).cone({0, 0, 0.1f}, {0, 0, 0.26f}, 0.036f, 0, 5, BOTTOM);
    mesh.paint(RED).cylinder({0, 0, -0.18f}, {0, 0, -0.13f}, 0.036f, 5);
    return mesh;
}

std::vector<Item> Ammunition() {
    // Ids become file names when the recipes save these, so renaming one moves its output.
    return {{"clip", Magazine(0.14f)},
            {"longClip", Magazine(0.24f)},
            {"canister", Shell(0x8cecff, 0.04f, 0.18f)},
            {"shell", Shell(BRASS, 0.016f, 0.06f)},
            {"shotgunShell", Shell(RED, 0.024f, 0.09f)},
            {"launcherShell", Shell(BRASS, 0.045f, 0.09f)},
            {"launcherGrenade", LauncherGrenade()},
            {"stake", Stake()}};
}

std::vector<Item> Supplies() {
    return {{"grenade", Grenade()},       {"firstAidKit", FirstAidKit()}, {"battery", Battery()},
            {"laserSight", LaserSight()}, {"backpack", Backpack()},       {"box", RandomBox()}};
}

std::vector<Item> Pickups() {
    // Scales bring small goods up to the size of the rest: a first aid kit 0.22 wide becomes 0.66,
    // beside an ammo box of 0.56.
    return {{"ammo", Hovering(AmmoBox())},
            {"grenade", Hovering(Grenade(), 3.2f, 15)},
            {"firstAidKit", Hovering(FirstAidKit(), 3)},
            {"battery", Hovering(Battery(), 3, 15)},
            {"food", Hovering(FoodTin(), 1.1f, 10)},
            {"cashSmall", Hovering(CashBundle(), 1.1f, 20)},
            {"cashMedium", Hovering(CashStack(), 1.1f, 10)},
            {"cashLarge", Hovering(CashBag())},
            {"box", Hovering(RandomBox())}};
}

}  // namespace baker::cast
