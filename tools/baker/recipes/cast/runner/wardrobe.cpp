/*
 * Models what the runner can wear and lists it as suits and fun items. Each builder returns a mesh
 * whose origin is the point it will hang on, so back parts grow towards negative z and hats
 * upwards from 0. Suits and FunItems call the builders and pair each mesh with a part name and the
 * name of a point on the runner. Those point names have to match the ones given to the model, or
 * the part cannot be placed.
 */
#include "recipes/cast/runner/runner.h"
#include "recipes/cast/studio/detailing.h"

namespace baker::cast {
namespace {

constexpr uint32_t BRASS = 0xf0b840, STEEL = 0xb9c3cd, GUNMETAL = 0x3c424e, HIDE = 0x7a4a28, BLACK = 0x22202a,
                   WHITE = 0xf4f1e8, RED = 0xe03a30, GREEN = 0x35c060, SPARK = 0x6cf0ff;

// Lets a pair be modelled once, for the right side: a scale of -1 in x makes the left one.
Mesh Mirrored(const Mesh& mesh) { return Mesh(PROP).add(mesh, vec3(0), vec3(0), {-1, 1, 1}); }

Mesh Bedroll() {
    Mesh mesh(PROP);
    mesh.paint(0x66794a).cylinder({-0.2f, -0.15f, -0.06f}, {0.2f, -0.15f, -0.06f}, 0.07f, 6);
    mesh.paint(HIDE).mirrored([&](int) {
        // The straps have a radius of 0.076 around a roll of 0.07, so they stand out by 0.006.
        mesh.cylinder({0.09f, -0.15f, -0.06f}, {0.13f, -0.15f, -0.06f}, 0.076f, 6, TOP | BOTTOM);
    });
    return mesh;
}

/// Spare clips fanned out like tail feathers around a drum.
Mesh ClipFan() {
    Mesh mesh(PROP);
    // Leaves out 0, so the fan has a gap of 56 degrees at the top and steps of 28 elsewhere. The
    // tilted frame ends with each pass, which is why the drum below is placed upright.
    for (const float angle : {-84, -56, -28, 28, 56, 84}) {
        const auto spoke = mesh.at({0, 0.02f, -0.1f}, {-14, 0, angle});
        mesh.paint(GUNMETAL).box({0, 0.27f, 0}, {0.1f, 0.34f, 0.05f}, BOTTOM);
        mesh.paint(BRASS).taper({0, 0.44f, 0}, {0.08f, 0.04f}, {0, 0.53f, 0}, {0.03f, 0.02f}, BOTTOM);
    }
    mesh.paint(HIDE).cone({0, 0.02f, 0}, {0, 0.02f, -0.16f}, 0.19f, 0.16f, 8, BOTTOM);
    Patch(mesh, BRASS, Bolt({0, 0.02f}, 0.24f), -0.163f);
    return mesh;
}

Mesh Pauldron() {
    Mesh mesh(PROP);
    // Tips the whole piece down towards positive x, which is outward on the right shoulder.
    const auto tilt = mesh.at({0.03f, 0.02f, 0}, {0, 0, -24});
    mesh.paint(0xf08a24).lathe(vec3(0), {{0, -0.05f}, {0.19f, -0.06f}, {0.19f, -0.01f}});
    mesh.paint(0x8794a6).lathe(vec3(0), {{0.19f, -0.01f}, {0.15f, 0.1f}, {0, 0.15f}});
    mesh.paint(WHITE).cone({0.05f, 0.1f, 0}, {0.12f, 0.26f, 0}, 0.05f, 0, 5, BOTTOM);
    return mesh;
}

Mesh Cuirass() {
    Mesh mesh(PROP);
    // Centred at z 0.15 because BackPoint lies at -0.15, so the shell closes around the body. It
    // spans z -0.06 to 0.36, and the hearts sit 0.003 outside both faces.
    mesh.paint(0x8794a6).bevelBox({0, 0.02f, 0.15f}, {0.5f, 0.36f, 0.42f}, 0.07f);
    // Reaches up to -0.13 while the shell above starts at -0.16, so the overlap hides the seam.
    mesh.paint(0x5c6878).bevelBox({0, -0.19f, 0.15f}, {0.47f, 0.12f, 0.36f}, 0.04f, TOP);
    for (const float z : {-0.063f, 0.363f}) Patch(mesh, RED, Heart({0, 0.02f}, 0.21f), z);
    return mesh;
}

Mesh RiotHelmet() {
    Mesh mesh(PROP);
    mesh.loft(Square(0.22f), {{{0, -0.06f, 0.01f}, {0.53f, 0.6f}, 0x5c6878},
                              {{0, 0, 0.01f}, {0.53f, 0.6f}, 0x8794a6},
                              {{0, 0.11f, 0.01f}, {0.49f, 0.56f}},
                              {{0, 0.19f, 0}, {0.3f, 0.34f}}});
    mesh.taper({0, -0.27f, -0.15f}, {0.52f, 0.27f}, {0, -0.05f, -0.12f}, {0.5f, 0.3f}, TOP);
    mesh.paint(0xf08a24).taper({0, 0.08f, 0}, {0.08f, 0.58f}, {0, 0.24f, -0.02f}, {0.05f, 0.34f}, BOTTOM);
    return mesh;
}

Mesh MagnetPack() {
    Mesh mesh(PROP);
    mesh.paint(RED).extrude({{-0.13f, -0.16f},
                             {0.13f, -0.16f},
                             {0.33f, 0.02f},
                             {0.41f, 0.44f},
                             {0.27f, 0.46f},
                             {0.2f, 0.1f},
                             {0.08f, -0.01f},
                             {-0.08f, -0.01f},
                             {-0.2f, 0.1f},
                             {-0.27f, 0.46f},
                             {-0.41f, 0.44f},
                             {-0.33f, 0.02f}},
                            -0.24f, -0.1f, 0.015f);
    mesh.mirrored([&](int) {
        mesh.paint(WHITE).beam({0.34f, 0.44f, -0.17f}, {0.365f, 0.6f, -0.17f}, {0.145f, 0.145f});
        // Slightly thicker than the white tip, 0.16 against 0.145, so the glow shows as a ring
        // over the joint with the red arm.
        mesh.paint(Glowing(SPARK)).beam({0.337f, 0.42f, -0.17f}, {0.342f, 0.455f, -0.17f}, {0.16f, 0.16f});
    });
    mesh.paint(GUNMETAL).bevelBox({0, -0.04f, -0.06f}, {0.3f, 0.3f, 0.14f}, 0.03f);
    // The bars look like windings because they pass the magnet by 0.02 on each side: z -0.26 to
    // -0.08 around -0.24 to -0.1, and y -0.18 to 0.01 around -0.16 to -0.01.
    for (const float x : {-0.06f, 0.0f, 0.06f}) mesh.paint(0xe08a3c).box({x, -0.085f, -0.17f}, {0.04f, 0.19f, 0.18f});
    return mesh;
}

Mesh MoneySack() {
    Mesh mesh(PROP);
    // Stays in force to the end, so tie, coin and notes lean with the sack.
    const auto slung = mesh.at({0, -0.02f, -0.21f}, {-8, 0, -18});
    mesh.paint(0xd9bc86).lathe(
        vec3(0),
        {{0, -0.25f}, {0.18f, -0.23f}, {0.26f, -0.12f}, {0.26f, 0.06f}, {0.07f, 0.24f}, {0.15f, 0.34f}, {0, 0.3f}});
    // Wraps the neck, where the profile narrows to 0.07 at height 0.24.
    mesh.paint(RED).cylinder({0, 0.215f, 0}, {0, 0.26f, 0}, 0.095f);
    Patch(mesh, 0xb9801c, Oval({0, -0.03f}, vec2(0.19f), 10), -0.243f);
    Patch(mesh, 0xffdf4a, Star({0, -0.03f}, 0.08f), -0.247f);
    for (const float roll : {-30, 5, 35}) {
        // Nested in the slung frame, with its pivot in the sack's mouth so that the notes fan out.
        // Dividing the roll by 900 also sets them apart in depth, at about -0.033, 0.006 and
        // 0.039, so they do not share a plane.
        const auto note = mesh.at({0, 0.28f, roll / 900}, {0, 0, roll});
        mesh.paint(0x5cbf5a).box({0, 0.08f, 0}, {0.09f, 0.16f, 0.015f});
    }
    return mesh;
}

Mesh TopHat() {
    Mesh mesh(PROP);
    const auto tilt = mesh.at({0, 0.01f, 0}, {-4, 0, 5});
    mesh.paint(0x3a2650).lathe(
        vec3(0), {{0, 0}, {0.37f, 0.01f}, {0.37f, 0.04f}, {0.25f, 0.035f}, {0.24f, 0.14f}, {0.28f, 0.38f}, {0, 0.38f}},
        10);
    // Clears the crown by about 0.008. It uses the same 10 sides, because with another count the
    // flats of the band would cut into the crown's corners.
    mesh.paint(BRASS).lathe(vec3(0), {{0.258f, 0.035f}, {0.25f, 0.13f}}, 10);
    return mesh;
}

Mesh MedicPack() {
    Mesh mesh(PROP);
    mesh.paint(WHITE).bevelBox({0, 0.01f, -0.11f}, {0.42f, 0.42f, 0.24f}, 0.045f);
    Patch(mesh, GREEN, Plus({0, 0.01f}, 0.27f), -0.233f);
    mesh.mirrored([&](int) {
        // The tanks reach in to x 0.2 while the pack ends at 0.21, so they touch it without a gap.
        mesh.paint(GREEN).lathe({0.28f, -0.18f, -0.14f}, {{0, 0}, {0.08f, 0.02f}, {0.08f, 0.46f}, {0.03f, 0.53f}}, 6);
        mesh.paint(STEEL).box({0.28f, 0.38f, -0.14f}, {0.07f, 0.08f, 0.07f});
    });
    return mesh;
}

Mesh MedicCap() {
    Mesh mesh(PROP);
    mesh.loft(Square(0.2f), {{{0, -0.02f, 0}, {0.49f, 0.48f}, GREEN},
                             {{0, 0.03f, 0}, {0.49f, 0.48f}, WHITE},
                             {{0, 0.15f, 0}, {0.44f, 0.48f}},
                             {{0, 0.18f, 0}, {0.3f, 0.34f}}});
    mesh.paint(GREEN).taper({0, 0, 0.3f}, {0.36f, 0.22f}, {0, 0.085f, 0.24f}, {0.34f, 0.14f});
    return mesh;
}

Mesh CowboyHat() {
    Mesh mesh(PROP);
    mesh.paint(0xa8703c).lathe(vec3(0), {{0, 0}, {0.26f, 0}, {0.47f, 0.01f}, {0.47f, 0.035f}, {0.26f, 0.035f}}, 12);
    // Has to come before the crown is added, as it bends what the mesh holds so far. The brim's
    // edge at x 0.47 rises by 0.27 squared times 2.2, about 0.16. Without the max, the middle
    // would rise as well, by 0.088 at x 0.
    mesh.warp([](vec3 p) { return p + vec3(0, std::pow(std::max(0.0f, std::abs(p.x) - 0.2f), 2.0f) * 2.2f, 0); });
    mesh.paint(0x4a2a18).lathe(vec3(0), {{0.275f, 0.03f}, {0.265f, 0.1f}}, 12);
    // The profile climbs to 0.29 and drops to 0.22 at the centre, which dents the top.
    mesh.paint(0xb87e46).lathe(vec3(0), {{0.265f, 0.1f}, {0.22f, 0.27f}, {0.13f, 0.29f}, {0, 0.22f}}, 12);
    Patch(mesh, BRASS, Star({0, 0.11f}, 0.07f), 0.272f);
    return mesh;
}

Mesh HardHat() {
    Mesh mesh(PROP);
    mesh.paint(0xffc41f).lathe(
        vec3(0),
        {{0, -0.01f}, {0.32f, -0.01f}, {0.32f, 0.015f}, {0.28f, 0.03f}, {0.26f, 0.14f}, {0.17f, 0.23f}, {0, 0.26f}},
        10);
    mesh.taper({0, -0.01f, 0.3f}, {0.34f, 0.2f}, {0, 0.05f, 0.25f}, {0.3f, 0.14f});
    mesh.paint(0xe8a410).taper({0, 0.1f, 0}, {0.09f, 0.55f}, {0, 0.28f, 0}, {0.07f, 0.26f}, BOTTOM);
    mesh.paint(GUNMETAL).cone({0, 0.13f, 0.22f}, {0, 0.13f, 0.33f}, 0.06f, 0.08f);
    // Sits 0.003 in front of the lamp's end at z 0.33.
    Patch(mesh, Glowing(0xfff6c0), Oval({0, 0.13f}, vec2(0.125f), 8), 0.333f);
    return mesh;
}

Mesh PartyHat() {
    constexpr uint32_t STRIPES[] = {0xff4f9a, 0xffe14a, 0x35c8f0, 0xff4f9a, 0xffe14a};
    Mesh mesh(PROP);
    const auto tilt = mesh.at({0.03f, 0.125f, 0.02f}, {0, 0, -12});
    // Each stripe starts at the radius and height where the one below ends: the first goes from
    // 0.19 to 0.153, the last ends at 0.005 and height 0.45, under the pompom. The count has to
    // match STRIPES.
    for (int i = 0; i < 5; ++i) {
        mesh.paint(STRIPES[i])
            .lathe(vec3(0), {{0.19f - 0.037f * i, 0.09f * i}, {0.153f - 0.037f * i, 0.09f * (i + 1)}});
    }
    mesh.paint(WHITE)
        .sphere({0, 0.47f, 0}, vec3(0.06f), 6, 4)
        .lathe(vec3(0), {{0, -0.03f}, {0.2f, -0.03f}, {0.22f, 0}, {0.17f, 0.035f}});
    return mesh;
}

Mesh Shades() {
    Mesh mesh(PROP);
    mesh.mirrored([&](int side) {
        // Only half the frame, starting at x 0, so that the mirrored halves meet at the bridge.
        mesh.paint(BLACK).extrude(
            {{0, 0.02f}, {0.025f, 0.01f}, {0.05f, -0.06f}, {0.16f, -0.06f}, {0.215f, 0.06f}, {0, 0.055f}}, 0.01f,
            0.035f);
        mesh.beam({0.205f, 0.045f, 0.02f}, {0.235f, 0.035f, -0.22f}, {0.015f, 0.03f});
        Patch(mesh, 0xff6a3c, {{0.04f, 0.035f}, {0.062f, -0.043f}, {0.15f, -0.043f}, {0.185f, 0.038f}}, 0.037f);
        // Changes sign with the side to undo the mirroring, so both glints lean the same way.
        const float slant = 0.018f * side;
        Patch(mesh, 0xffe0a0,
              {{0.09f - slant, -0.04f}, {0.115f - slant, -0.04f}, {0.115f + slant, 0.035f}, {0.09f + slant, 0.035f}},
              0.039f);
    });
    return mesh;
}

Mesh Goggles() {
    Mesh mesh(PROP);
    mesh.loft(Square(0.16f), {{{0, -0.035f, -0.21f}, {0.47f, 0.46f}, HIDE}, {{0, 0.035f, -0.21f}, {0.475f, 0.465f}}},
              TOP | BOTTOM);
    // The lining of the strap: a negative width reverses the outline, so its faces point inward
    // and the strap can be seen from inside. It is 0.005 smaller on each side than the outer band.
    mesh.loft(Square(0.16f),
              {{{0, -0.035f, -0.21f}, {-0.46f, 0.45f}, 0x4a2a18}, {{0, 0.035f, -0.21f}, {-0.465f, 0.455f}}},
              TOP | BOTTOM);
    mesh.mirrored([&](int side) {
        mesh.paint(BRASS).cone({0.092f, 0, 0}, {0.092f, 0, 0.075f}, 0.095f, 0.085f);
        Patch(mesh, Glowing(0x58e0b0), Oval({0.092f, 0}, vec2(0.13f), 8), 0.077f);
        Patch(mesh, Glowing(WHITE), Oval({0.092f + 0.022f * side, 0.022f}, vec2(0.035f), 5), 0.079f);
    });
    return mesh;
}

Mesh Bracelet() {
    Mesh mesh(PROP);
    mesh.paint(GUNMETAL).lathe(
        vec3(0), {{0, -0.07f}, {0.09f, -0.07f}, {0.105f, -0.04f}, {0.11f, 0.05f}, {0.1f, 0.08f}, {0, 0.08f}});
    // A radius of 0.118 keeps the glowing rings outside the cuff, which is 0.11 at its widest.
    for (const float y : {-0.03f, 0.025f}) mesh.paint(Glowing(SPARK)).cylinder({0, y, 0}, {0, y + 0.022f, 0}, 0.118f);
    // Placed at positive x, the outer side of the right wrist; Mirrored puts it outside on the
    // left as well.
    mesh.paint(0xffc41f).box({0.115f, 0.005f, 0}, {0.05f, 0.13f, 0.09f});
    for (const float z : {-0.028f, 0.028f})
        mesh.paint(STEEL).cone({0.12f, -0.06f, z}, {0.13f, -0.16f, z}, 0.018f, 0.006f, 4, BOTTOM);
    return mesh;
}

}  // namespace

// The first suit is the one in which the plain runner model is baked, so the default has to stay
// at the front. Part names become file names in one folder shared with the fun items and have to
// be unique across both lists. Palette fields that a suit leaves out keep their defaults. The last
// list names the fields that glow, and only the magnet suit has one: its trim, accent and soles,
// all in SPARK.
std::vector<Suit> Suits() {
    constexpr uint32_t TAN = 0xf2b488;
    return {
        {"default",
         {.skin = TAN,
          .hair = 0x5a3420,
          .top = 0xe0452c,
          .trim = 0x8f2620,
          .shirt = WHITE,
          .trousers = 0x3c5f94,
          .shoes = 0x6b4226,
          .hands = 0x34303a,
          .soles = 0xc9a878},
         {{"bedroll", "BackPoint", Bedroll()}}},
        {"quickReload",
         {.skin = TAN,
          .hair = 0x5a3420,
          .top = 0xd9a441,
          .trim = 0x7a4a28,
          .shirt = 0x2e2a30,
          .trousers = 0x4a4038,
          .shoes = 0x8f3a22,
          .accent = RED,
          .hands = HIDE},
         {{"clipFan", "BackPoint", ClipFan()}}},
        {"megaHealth",
         {.skin = TAN,
          .hair = 0x5a3420,
          .top = 0x39424f,
          .trim = 0x8794a6,
          .shirt = 0x39424f,
          .trousers = 0x39424f,
          .shoes = 0x8794a6,
          .accent = 0xf08a24,
          .hands = 0xf08a24,
          .soles = 0xf08a24},
         {{"cuirass", "BackPoint", Cuirass()},
          {"riotHelmet", "HatPoint", RiotHelmet()},
          {"leftPauldron", "LeftShoulderPoint", Mirrored(Pauldron())},
          {"rightPauldron", "RightShoulderPoint", Pauldron()}}},
        {"magnet",
         {.skin = TAN,
          .hair = 0xe8eef4,
          .top = 0x3558d0,
          .trim = SPARK,
          .shirt = 0x1c2450,
          .trousers = 0x232c66,
          .shoes = STEEL,
          .accent = SPARK,
          .hands = RED,
          .soles = SPARK,
          .leather = BLACK},
         {{"magnetPack", "BackPoint", MagnetPack()}},
         {&Palette::trim, &Palette::accent, &Palette::soles}},
        {"megaReward",
         {.skin = TAN,
          .hair = 0x2a2024,
          .top = 0x7a3fc0,
          .trim = BRASS,
          .shirt = WHITE,
          .trousers = 0x3a2650,
          .shoes = WHITE,
          .accent = BRASS,
          .hands = WHITE,
          .leather = BRASS},
         {{"moneySack", "BackPoint", MoneySack()}, {"topHat", "HatPoint", TopHat()}}},
        {"additionalHealth",
         {.skin = TAN,
          .hair = 0x5a3420,
          .top = WHITE,
          .trim = GREEN,
          .shirt = 0x1f8a78,
          .trousers = 0x1f8a78,
          .shoes = WHITE,
          .accent = GREEN,
          .hands = 0x7fd0f0},
         {{"medicPack", "BackPoint", MedicPack()}, {"medicCap", "HatPoint", MedicCap()}}},
    };
}

// An item may have several parts: the shocker hangs a bracelet on each wrist, and its picture
// shows them side by side in this order.
std::vector<FunItem> FunItems() {
    return {
        {"cowboyHat", {{"cowboyHat", "HatPoint", CowboyHat()}}},
        {"hardHat", {{"hardHat", "HatPoint", HardHat()}}},
        {"partyHat", {{"partyHat", "HatPoint", PartyHat()}}},
        {"shades", {{"shades", "GlassesPoint", Shades()}}},
        {"goggles", {{"goggles", "GlassesPoint", Goggles()}}},
        {"shocker",
         {{"leftBracelet", "LeftWristPoint", Mirrored(Bracelet())}, {"rightBracelet", "RightWristPoint", Bracelet()}}},
    };
}

}  // namespace baker::cast
