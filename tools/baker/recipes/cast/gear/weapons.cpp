/*
 * Builds the guns, each from a chain of Gunsmith calls that add plates, rods and marks to one mesh
 * in centimetres. A gun is drawn mostly as a side view, and finish then scales it to metres and
 * adds the named points for shots, shells, clips and the laser sight. Parts overlap freely, as
 * nothing is cut away: order matters little, but widths decide which part shows. Weapons gathers
 * the finished models under the ids they are saved by.
 */
#include "recipes/cast/gear/gear.h"
#include "recipes/cast/studio/detailing.h"

namespace baker::cast {
namespace {

constexpr uint32_t BLACK = 0x2b2d36, GUNMETAL = 0x555d6c, STEEL = 0xaab4c0, CHROME = 0xdfe6ee, BRASS = 0xf0b840,
                   WOOD = 0x9a5a2c, IVORY = 0xf4ecd4, OLIVE = 0x6c7c44, ORANGE = 0xf07a20, RED = 0xd8362c,
                   ICE = 0x8cecff, BORE = 0x101014;
constexpr float CENTIMETRE = 0.01f;

/// Builds a gun as it is drawn from the side: a point is (forward, up) in centimetres from the middle of the fist.
class Gunsmith {
public:
    Gunsmith& plate(Paint paint, const Outline& side, float width, float bevel = 0) {
        // The yaw of -90 carries the outline's x to the model's +z, so forward in the drawing is
        // forward on the gun, and the extrusion runs across it. The turn lasts as long as this
        // variable.
        const auto sideways = m_mesh.at(vec3(0), {0, -90, 0});
        m_mesh.paint(paint).extrude(side, -width / 2, width / 2, bevel);
        return *this;
    }

    Gunsmith& block(Paint paint, vec2 from, vec2 to, float width, float bevel = 0) {
        return plate(paint, Oblong((from + to) / 2.0f, to - from), width, bevel);
    }

    /// A flat mark on both sides of a part of this width.
    Gunsmith& mark(Paint paint, const Outline& side, float width) {
        const auto sideways = m_mesh.at(vec3(0), {0, -90, 0});
        // `width` must be that of the part beneath: on a slide 6 wide the marks sit at 3.1 either
        // side, 0.1 clear of it.
        for (const float z : {-1.0f, 1.0f}) Patch(m_mesh, paint, side, z * (width / 2 + 0.1f));
        return *this;
    }

    Gunsmith& slots(Paint paint, vec2 first, vec2 size, int count, float width) {
        // A step of twice the slot's width leaves gaps as wide as the slots: from -3 with width
        // 0.9, the centres are -3, -1.2, 0.6 and 2.4.
        for (int i = 0; i < count; ++i) mark(paint, Oblong(first + vec2(2 * size.x * i, 0), size), width);
        return *this;
    }

    Gunsmith& rod(Paint paint, vec2 from, float to, float radius, float x = 0, int sides = 8) {
        // `to` is a forward position, not a length. Rods already lie along z, so they need no
        // turn.
        m_mesh.paint(paint).cylinder({x, from.y, from.x}, {x, from.y, to}, radius, sides);
        return *this;
    }

    Gunsmith& barrel(Paint paint, vec2 from, float to, float radius, float x = 0, int sides = 8) {
        // The dark disc sits 0.1 ahead of the end, so a tube that looks hollow needs no hole.
        Patch(m_mesh, BORE, Oval({x, from.y}, vec2(radius * 1.3f), sides), to + 0.1f);
        return rod(paint, from, to, radius, x, sides);
    }

    Gunsmith& grip(Paint paint) {
        plate(paint, {{-3.5, 7}, {4, 7}, {2, -10}, {-6.5, -10}}, 5.5, 0.9);
        return guard();
    }

    Gunsmith& curvedGrip(Paint paint) {
        plate(paint, {{-2, 8}, {4, 7}, {2, 0}, {1.5, -10}, {-8, -9}, {-6.5, 1}}, 5.5, 1);
        return guard();
    }

    /// A revolver's cylinder, fluted by its chambers.
    Gunsmith& cylinder(Paint paint, vec2 from, float to, float radius) {
        // The core is shorter and thinner than the ring of chambers, so the grooves between them
        // stay open. At radius 5.4 the chambers are 2.16 thick in radius, centred 3.35 out, and so
        // reach about 5.5.
        rod(BLACK, from + vec2(0.3f, 0), to - 0.3f, radius * 0.75f, 0, 6);
        for (int i = 0; i < 6; ++i) {
            const vec2 chamber = OnCircle(60.0f * i) * radius * 0.62f;
            rod(paint, from + vec2(0, chamber.y), to, radius * 0.4f, chamber.x, 5);
        }
        return *this;
    }

    Mesh& mesh() { return m_mesh; }

    /// `laser` is where a sight clamps on from below.
    Model finish(vec2 muzzle, vec2 laser) const {
        // Only the mesh is scaled here; points are converted one by one below, swapping (forward,
        // up) into z and y. A muzzle at (28, 11.5) lands at (0, 0.115, 0.28).
        Model model("Gun", Shaded(Mesh(PROP).add(m_mesh, vec3(0), vec3(0), vec3(CENTIMETRE)), 0.04f));
        const auto point = [&](const char* name, vec2 at, vec3 degrees = vec3(0)) {
            model.addPoint(name, vec3(0, at.y, at.x) * CENTIMETRE, degrees);
        };
        point("ShootPoint", muzzle);
        point("ShootEffectPoint", muzzle + vec2(1, 0));
        // Set ahead of and above the muzzle, while the clip point below is the same for every gun,
        // being measured from the fist.
        point("ShootLightPoint", muzzle + vec2(15, 10));
        point("ClipDropPoint", {-2, -14});
        point("ShellDropPoint", {8, muzzle.y + 3}, {0, 0, -90});
        point("LaserSightPoint", laser);
        return model;
    }

private:
    Gunsmith& guard() {
        plate(BLACK, {{2, -1}, {10, -1}, {12, 6.5}, {10.5, 6.5}, {9, 0.5}, {2, 0.5}}, 2);
        return plate(STEEL, {{4.5, 6.5}, {7, 6.5}, {7, 2}}, 1.2);
    }

    Mesh m_mesh{PROP};
};

Model OldMag() {
    Gunsmith gun;
    gun.grip(WOOD).block(GUNMETAL, {-5, 5.5}, {21, 9}, 5).block(STEEL, {-6, 8.5}, {24, 15}, 6, 1);
    gun.barrel(GUNMETAL, {24, 11.5}, 28, 2.2)
        .block(BLACK, {20, 15}, {22.5, 16.8}, 1.2)
        .block(BLACK, {-5, 15}, {-3, 16.5}, 3);
    gun.plate(BLACK, {{-6, 9}, {-6, 12}, {-9.5, 14.5}, {-9, 11}}, 2).slots(GUNMETAL, {-3, 11.7}, {0.9, 4}, 4, 6);
    // The ivory is 5.9 wide on a grip of 5.5, so it stands out 0.2 on both sides.
    gun.mark(BLACK, Oblong({10, 12.6}, {6, 2.2}), 6)
        .plate(IVORY, {{-5.9, -5}, {2.9, -4}, {2.6, -6.6}, {-6.3, -7.6}}, 5.9);
    return gun.finish({28, 11.5}, {17, 5.5});
}

Model StreetNine() {
    Gunsmith gun;
    gun.grip(BLACK).block(BLACK, {-6, 5.5}, {22, 9}, 5.5).block(0x3f7fc8, {-7, 8.5}, {21, 15}, 6.4, 0.7);
    // The clip starts at the foot of the grip, at -10, and the orange base overlaps its last half
    // centimetre.
    gun.plate(GUNMETAL, {{-5, -10}, {1, -10}, {0, -18}, {-6, -18}}, 4).block(ORANGE, {-7, -19.5}, {1, -17.5}, 5);
    gun.barrel(BLACK, {21, 11.5}, 36, 3.3).rod(ORANGE, {23, 11.5}, 25, 3.5).slots(BLACK, {9, 12.5}, {1.6, 2}, 4, 6.4);
    gun.block(BLACK, {-5, 15}, {2, 19.5}, 4, 0.6).mark(Glowing(RED), Oblong({-1.5, 17.4}, {4, 2}), 4);
    return gun.finish({36, 11.5}, {17, 5.5});
}

Model DesertHawk() {
    Gunsmith gun;
    gun.grip(BLACK).mark(BRASS, Star({-1.5, -3}, 2.6), 5.5).block(0xc08a28, {-7, 5}, {27, 9}, 6);
    gun.plate(BRASS, {{-8, 8.5}, {33, 8.5}, {35, 17.5}, {8, 17.5}, {6, 16}, {-6, 16}}, 7.5, 1.2)
        .barrel(BLACK, {33, 13}, 36, 2.6);
    gun.plate(BLACK, {{27, 17.5}, {33, 17.5}, {33, 20.5}}, 1.4)
        .plate(BLACK, {{-7, 10}, {-6.5, 14}, {-11.5, 17}, {-11, 13}}, 2.4);
    gun.mark(0x8a5a18, {{9, 11}, {23, 11}, {30, 15}, {12, 14}}, 7.5).slots(0x8a5a18, {-3.5, 12.3}, {1, 4.4}, 4, 7.5);
    return gun.finish({36, 13}, {21, 5});
}

Model SixShooter() {
    Gunsmith gun;
    // The frame is only 3.6 wide, so the much thicker cylinder bulges out on both sides of it.
    gun.curvedGrip(WOOD).plate(GUNMETAL, {{-4, 6}, {15, 5.5}, {16, 17}, {1, 17}, {-2, 13}}, 3.6, 0.5);
    gun.cylinder(STEEL, {3, 11.3}, 13, 5.4).barrel(GUNMETAL, {15, 14}, 29, 2.5).rod(STEEL, {15, 10}, 23, 1.2);
    gun.plate(RED, {{24, 16}, {28.5, 16}, {28.5, 19}}, 1.2).plate(BLACK, {{-2, 12}, {0, 15}, {-5, 19}, {-6, 17}}, 2);
    return gun.finish({29, 14}, {20, 9});
}

Model Peacemaker() {
    Gunsmith gun;
    gun.curvedGrip(IVORY)
        .mark(RED, Star({-2.5, -3}, 2.6), 5.5)
        .plate(BRASS, {{-4, 6}, {16, 5}, {17, 18}, {1, 18}, {-2, 13}}, 4, 0.5);
    gun.cylinder(CHROME, {3, 11.5}, 14, 6.2).barrel(CHROME, {16, 14.5}, 45, 2.8, 0, 6);
    gun.plate(STEEL, {{16, 8}, {36, 9.5}, {40, 13}, {16, 13}}, 3).rod(BRASS, {41, 14.5}, 43, 3.2, 0, 6);
    gun.plate(BRASS, {{38, 16.5}, {44, 16.5}, {43, 20.5}}, 1.2)
        .plate(BRASS, {{-2, 12}, {0, 16}, {-6, 21}, {-7, 18.5}}, 2);
    return gun.finish({45, 14.5}, {26, 9});
}

Model SawnOff() {
    Gunsmith gun;
    gun.curvedGrip(WOOD)
        .plate(STEEL, {{-4, 6}, {12, 5.5}, {12, 16}, {2, 16}, {-3, 12}}, 9, 1)
        .mark(BRASS, Oval({6, 10.5}, {5, 5}), 9);
    // With centres 6.4 apart and a radius of 3.4, the barrels overlap slightly and leave no slit.
    // Together they span 13.2, the width of the ivory band around them. The muzzle point lies
    // between the two.
    for (const float x : {-3.2f, 3.2f}) gun.barrel(GUNMETAL, {12, 12.5}, 40, 3.4, x);
    gun.plate(WOOD, {{12, 5.5}, {27, 6.5}, {30, 11}, {12, 11}}, 10, 1.2).block(IVORY, {20, 5.5}, {24, 16.2}, 13.2, 1);
    gun.plate(BLACK, {{-1, 13}, {2, 15}, {-3, 20}, {-4.5, 18}}, 6);
    return gun.finish({40, 12.5}, {27, 6.5});
}

Model RiotGun() {
    Gunsmith gun;
    gun.grip(BLACK).plate(0x34476e, {{-9, 6}, {17, 5.5}, {17, 17}, {-4, 17}, {-9, 13}}, 7, 1);
    // The block from 46 to 52 swallows this barrel's bore at 50, so a short barrel is added below
    // to put a bore on the block's front.
    gun.barrel(GUNMETAL, {17, 14}, 50, 2.7).rod(BLACK, {17, 8.5}, 45, 2.2).block(BLACK, {46, 10.5}, {52, 17.5}, 6.5, 1);
    gun.block(ORANGE, {23, 4}, {39, 11}, 7.5, 1.2)
        .slots(0x9a4410, {26, 7.5}, {1.1, 4.4}, 5, 7.5)
        .barrel(BLACK, {52, 14}, 53, 2.6);
    // At 9.5 wide, the shells stick out 1.25 either side of the body, which is 7.
    for (const float z : {0.0f, 4.0f, 8.0f, 12.0f})
        gun.block(RED, {z, 9.5}, {z + 2.8f, 15.5}, 9.5).block(BRASS, {z, 7.5}, {z + 2.8f, 9.5}, 9.5);
    gun.plate(BLACK, {{-3, 17}, {3, 17}, {-2, 20.5}}, 2);
    return gun.finish({53, 14}, {42, 6.5});
}

Model Buzzsaw() {
    Gunsmith gun;
    gun.grip(BLACK)
        .block(OLIVE, {-11, 6}, {21, 17}, 7, 1)
        .barrel(BLACK, {21, 12}, 35, 3.4)
        .barrel(STEEL, {35, 12}, 39, 1.8);
    gun.slots(STEEL, {24, 12}, {1.4, 2}, 4, 6.3)
        .plate(GUNMETAL, {{13, 6}, {19.5, 6}, {20.5, -5}, {24, -14}, {18, -16}, {14, -6}}, 4, 0.6);
    // The ivory is given 0.2 more width than the red, which lifts it 0.1 above it.
    gun.mark(RED, {{3, 8}, {20, 8}, {20, 14}}, 7)
        .mark(IVORY, {{8, 8.2}, {10, 10.4}, {12, 8.2}, {14, 11.6}, {16, 8.2}, {18, 13}, {19.8, 8.2}}, 7.2);
    gun.block(BLACK, {-9, 17}, {-6, 20}, 4).block(BLACK, {16, 17}, {19, 20.5}, 3).block(STEEL, {2, 17}, {6, 19}, 3);
    return gun.finish({39, 12}, {28, 8.5});
}

Model Hailstorm() {
    Gunsmith gun;
    gun.grip(BLACK).rod(RED, {-9, 13}, 16, 7.5).rod(BLACK, {-12, 13}, -9, 5.5).rod(BRASS, {10, 13}, 12, 7.8);
    for (int i = 0; i < 5; ++i) {
        // Five barrels at 72 degrees, the first on top. Centres 4 out from the axis are about 4.7
        // apart, so barrels 3.6 thick stay separate. They reach 5.8 out, within the 6.4 of the
        // rings that hold them.
        const vec2 place = OnCircle(90 + 72.0f * i) * 4.0f;
        gun.barrel(STEEL, {16, 13 + place.y}, 48, 1.8, place.x, 5);
    }
    gun.rod(BLACK, {26, 13}, 29, 6.4).rod(BLACK, {41, 13}, 45, 6.4).mark(BRASS, Bolt({1, 13}, 6), 13.9);
    gun.plate(GUNMETAL, {{-6, 19}, {-3, 26}, {10, 26}, {13, 19}, {10, 19}, {8.5, 23.5}, {-1.5, 23.5}, {-3, 19}}, 3);
    // This drum's axis runs across the gun, which a rod can't do, so it goes straight to the mesh
    // with (across, up, forward).
    gun.mesh()
        .paint(GUNMETAL)
        .cylinder({-4, -1, 19}, {4, -1, 19}, 7.5, 10)
        .paint(BRASS)
        .cylinder({-4.5, -1, 19}, {4.5, -1, 19}, 2.6, 6);
    return gun.finish({48, 13}, {35, 7});
}

Model StakeGun() {
    Gunsmith gun;
    gun.curvedGrip(WOOD)
        .plate(0x6e3e20, {{-8, 6}, {30, 7}, {33, 12}, {-8, 13}}, 6, 1)
        .block(STEEL, {-9, 9}, {2, 19}, 7, 1.2);
    gun.block(STEEL, {24, 6}, {29, 13}, 7.5, 0.8).rod(RED, {12, 3}, 23, 3).rod(BRASS, {23, 3}, 25, 1.5);
    // These parts spread sideways, so they can't be drawn from the side. One half is given in
    // (across, up, forward) and mirrored.
    gun.mesh().mirrored([&](int) {
        gun.mesh().paint(GUNMETAL).tube({{0, 11, 28}, {9, 12, 27}, {17, 13, 22}, {20, 14, 16}}, 1.7f, 4);
        gun.mesh().paint(IVORY).cylinder({20, 14, 16}, {2, 15, 2}, 0.5f, 3);
    });
    Model model = gun.finish({34, 15.5}, {27, 6});
    // The stake is built in metres and added after finish, so its place is in metres too. It stays
    // a mesh of its own, level with the muzzle at 0.155, with its tip 0.26 further on, at 0.49.
    model.addMesh("FilledClip", Stake(), {0, 0.155f, 0.23f});
    model.addPoint("ClipDropPoint2", {0, 0.03f, 0.17f});
    return model;
}

Model Thumper() {
    Gunsmith gun;
    gun.grip(BLACK).plate(OLIVE, {{-8, 6}, {3, 4}, {3, 21}, {-4, 20}}, 8, 1).cylinder(GUNMETAL, {3, 11.5}, 19, 9);
    // The wider muzzle ring starts at 36 and covers the first barrel's end at 38, bore included.
    gun.barrel(OLIVE, {19, 15}, 38, 5.6).barrel(BLACK, {36, 15}, 41, 6.6).rod(0xffc41f, {29, 15}, 32, 5.8);
    gun.block(OLIVE, {0, 20}, {22, 22}, 3).plate(BLACK, {{16, 22}, {20, 22}, {18, 28}, {16.5, 28}}, 4);
    gun.plate(WOOD, {{22, 10}, {28, 10}, {27.5, -3}, {23, -3}}, 4.5, 0.8);
    return gun.finish({41, 15}, {33, 9.5});
}

Model Frostbite() {
    Gunsmith gun;
    gun.grip(0x2c4f86).plate(CHROME, {{-10, 9}, {-5, 5.5}, {18, 6}, {21, 12}, {18, 17}, {-7, 17}}, 8, 1.5);
    gun.rod(Glowing(ICE), {-4, 21}, 12, 4.2).rod(0x2c4f86, {-7, 21}, -4, 4.8).rod(0x2c4f86, {12, 21}, 15, 4.8);
    gun.rod(Glowing(ICE), {20, 12}, 36, 2.2).mark(0x3f9fe8, Star({6, 11.3}, 4, 6), 8);
    // The rings shrink towards the front, with radii of 6.2, 5.3 and 4.4, and are 1.8 long with
    // gaps of 2.7.
    for (int i = 0; i < 3; ++i) gun.rod(0x3f9fe8, {22 + 4.5f * i, 12}, 23.8f + 4.5f * i, 6.2f - 0.9f * i);
    for (int i = 0; i < 3; ++i) {
        // Three prongs, one on top, open from 2 to 5 off the axis and taper to points at 44, just
        // past the muzzle point.
        const vec2 out = OnCircle(90 + 120.0f * i);
        gun.mesh().paint(CHROME).cone(vec3(out * 2.0f + vec2(0, 12), 34), vec3(out * 5.0f + vec2(0, 12), 44), 2.2f, 0,
                                      4);
    }
    return gun.finish({42, 12}, {15, 6});
}

/// A knuckle-duster, for a runner with nothing to shoot.
Model Stub() {
    Gunsmith gun;
    gun.block(BRASS, {7, -8}, {10, 8}, 6, 0.8).block(WOOD, {-3, -9}, {1, 9}, 4, 0.8);
    // Two bars join handle and knuckles: they run from 0 to 8, into the wood that ends at 1 and
    // the brass that starts at 7.
    for (const float y : {-8.0f, 6.5f}) gun.block(BRASS, {0, y}, {8, y + 1.5f}, 3);
    for (const float y : {-5.0f, 0.0f, 5.0f}) gun.mesh().paint(CHROME).cone({0, y, 10}, {0, y, 14}, 2.2f, 0, 4, BOTTOM);
    return gun.finish({14, 0}, {6, -8});
}

}  // namespace

std::vector<Weapon> Weapons() {
    // The order counts, as the starting pistol must stay first. An id names both the model file
    // and the icon.
    return {{"oldMag", OldMag()},
            {"streetNine", StreetNine()},
            {"desertHawk", DesertHawk()},
            {"sixShooter", SixShooter()},
            {"peacemaker", Peacemaker()},
            {"sawnOff", SawnOff()},
            {"riotGun", RiotGun()},
            {"buzzsaw", Buzzsaw()},
            {"hailstorm", Hailstorm()},
            {"stakeGun", StakeGun()},
            {"thumper", Thumper()},
            {"frostbite", Frostbite()},
            {"stub", Stub()}};
}

}  // namespace baker::cast
