/*
 * Models a night alley as one mesh with its light baked in. Alley hands the mesh through the Add
 * functions, which lay ground, wall, shutter, windows, lamps and clutter, then drops what the
 * camera cannot see and bakes the light. One Dice runs through ground, wall, windows and clutter
 * in turn, so an added or removed roll changes everything random after it.
 */
#include "kit/model/dice.h"
#include "kit/model/light.h"
#include "recipes/stages/stages.h"

namespace baker::stages {
namespace {

constexpr float WALL = 3;  // its z
constexpr float HALF_WIDTH = 9;
constexpr float KERB = 0.12f;
constexpr uint32_t IRON = 0x363c48;

void AddGround(Mesh& mesh, Dice& dice) {
    // The street runs from z = -7 to 1.6, where the pavement begins.
    mesh.detail(0.55f).paint(0x5b6070).floor({0, 0, -2.7f}, {2 * HALF_WIDTH, 8.6f});
    for (float x = -HALF_WIDTH; x < HALF_WIDTH; x += 1.2f) {
        // The flags name faces to leave out: the underside, and FRONT, the +z side, which lies
        // against the wall. Slabs 1.16 wide on a step of 1.2 leave a joint of 0.04.
        mesh.paint(dice.vary(0x858896, 0.08f)).block({x + 0.02f, 0, 1.6f}, {x + 1.18f, KERB, WALL}, BOTTOM | FRONT);
        // Flat things are stacked in small steps, dashes at 0.01 and scraps at 0.015, because
        // surfaces at the same height would flicker.
        mesh.paint(0xd9a92a).floor({x + 0.6f, 0.01f, -1.5f}, {0.75f, 0.13f});
    }
    mesh.detail(0).paint(0x30343e).cylinder({-3.4f, 0, -2.7f}, {-3.4f, 0.02f, -2.7f}, 0.5f, 12, BOTTOM);
    mesh.paint(0x4a505c).cylinder({-3.4f, 0, -2.7f}, {-3.4f, 0.03f, -2.7f}, 0.4f, 12, BOTTOM);
    for (int scrap = 0; scrap < 14; ++scrap) {
        // Braces fix the order of the two rolls from left to right; in parentheses the compiler
        // could choose, and the scraps might move.
        const vec3 place{dice.spread(7), 0.015f, dice.between(-3.5f, 1.3f)};
        // Holds the placement for this one scrap and gives it back when the loop's body ends.
        const auto at = mesh.at(place, {0, dice.spread(90), 0});
        mesh.paint(dice.pick({0xa9a596u, 0x8d7f66u, 0x7f8a99u})).floor({}, {0.26f, 0.18f});
    }
}

void AddWall(Mesh& mesh, Dice& dice) {
    constexpr vec2 BRICK = {0.75f, 0.32f};
    // The mortar: one sheet 0.02 behind the bricks, seen through the gaps between them.
    mesh.detail(1.5f).paint(0x3a2a30).panel({0, 3.5f, WALL + 0.02f}, {2 * HALF_WIDTH, 7});
    mesh.detail(0);
    for (int row = 0; row < 21; ++row) {
        // Odd rows start half a brick, 0.375, further along, for a running bond.
        for (float x = -HALF_WIDTH + float(row % 2) * BRICK.x / 2; x < HALF_WIDTH; x += BRICK.x) {
            // The three lowest rows are grey stone, up to a height of 1.08.
            mesh.paint(dice.vary(row < 3 ? 0x6a6672 : 0x8f5048, 0.13f));
            mesh.panel({x, KERB + (float(row) + 0.5f) * BRICK.y, WALL}, BRICK - 0.035f);
        }
    }
    mesh.detail(1).paint(0x7d7a86).box({0, 3.75f, WALL - 0.06f}, {2 * HALF_WIDTH, 0.16f, 0.16f}, FRONT);
    mesh.detail(0);
}

void AddShutter(Mesh& mesh) {
    mesh.detail(0.7f).paint(IRON).box({0, 1.6f, WALL - 0.03f}, {3.5f, 3, 0.1f}, FRONT);
    for (int slat = 0; slat < 11; ++slat) {
        mesh.paint(slat % 2 ? 0x56708a : 0x62809c);
        mesh.box({0, 0.3f + 0.245f * float(slat), WALL - 0.1f}, {3.1f, 0.22f, 0.06f}, FRONT | LEFT | RIGHT);
    }
    mesh.detail(0);
    // Fourteen stripes of 0.25 fill the frame's width of 3.5, with centres from -1.625 to 1.625.
    for (int stripe = 0; stripe < 14; ++stripe)
        mesh.paint(stripe % 2 ? 0x1b1d22 : 0xffc21a)
            .panel({0.25f * float(stripe) - 1.625f, 3, WALL - 0.1f}, {0.25f, 0.2f});
}

void AddWindow(Mesh& mesh, vec2 center, Paint glass, bool boarded) {
    // The origin moves onto the wall, so negative z in here stands out towards the viewer: panes
    // at -0.08, boards before them at -0.13.
    const auto at = mesh.at({center, WALL});
    mesh.paint(0x2a2630).box({0, 0, -0.03f}, {1.25f, 1.45f, 0.08f}, FRONT);
    mesh.paint(0x8b8894).box({0, -0.78f, -0.1f}, {1.45f, 0.12f, 0.24f}, FRONT);
    for (const float x : {-0.28f, 0.28f}) {
        for (const float y : {-0.33f, 0.33f}) mesh.paint(glass).panel({x, y, -0.08f}, {0.5f, 0.6f});
    }
    if (!boarded) return;
    mesh.paint(0xa87a48).beam({-0.75f, 0.42f, -0.13f}, {0.75f, 0.2f, -0.13f}, {0.05f, 0.24f});
    mesh.paint(0x946a3e).beam({-0.75f, -0.35f, -0.13f}, {0.75f, -0.1f, -0.13f}, {0.05f, 0.24f});
}

void AddLamp(Mesh& mesh, float x) {
    mesh.paint(IRON).tube({{x, 3.3f, WALL}, {x, 3.55f, WALL - 0.4f}, {x, 3.45f, WALL - 0.8f}}, 0.035f);
    mesh.paint(0x2f6f5a).cone({x, 3.22f, WALL - 0.8f}, {x, 3.46f, WALL - 0.8f}, 0.32f, 0.07f, 10);
    // The bulb only looks bright. The light comes from the lamp below, which hangs lower and
    // further out, clear of the shade.
    mesh.paint(Glowing(0xfff0c0)).sphere({x, 3.19f, WALL - 0.8f}, vec3(0.12f));
    mesh.lamp({x, 2.9f, WALL - 1.2f}, Color(0xffc884) * 1.3f, 5.5f);
}

void AddClutter(Mesh& mesh, Dice& dice) {
    for (const auto& [x, color] : {std::pair{-5.3f, 0xb0482au}, {6.4f, 0x3b6ea5u}}) {
        mesh.paint(color).cylinder({x, KERB, 2.2f}, {x, 1.1f, 2.2f}, 0.38f, 10, BOTTOM);
        for (const float y : {0.42f, 0.78f, 1.08f})
            mesh.paint(Paint(color) * 0.7f).cylinder({x, y, 2.2f}, {x, y + 0.05f, 2.2f}, 0.4f, 10);
    }
    // Firelight above the left drum, whose rim is at 1.1.
    mesh.lamp({-5.3f, 1.7f, 1.8f}, Color(0xff7a28) * 1.4f, 4);
    // Crates are 0.8 high, so a centre at 0.52 rests on the kerb, and one at 1.32 on another
    // crate.
    for (const vec3& place : {vec3(5.2f, 0.52f, 2.4f), vec3(5.3f, 1.32f, 2.5f), vec3(-6.6f, 0.52f, 2.3f)}) {
        const auto at = mesh.at(place, {0, dice.spread(16), 0});
        mesh.paint(0xa87a48).bevelBox({}, vec3(0.8f), 0.04f);
        mesh.paint(0x7a5630).beam({-0.33f, -0.33f, -0.41f}, {0.33f, 0.33f, -0.41f}, {0.04f, 0.12f});
    }
    for (const float x : {-4.5f, -4.0f, 4.4f, 7.2f}) {
        mesh.paint(0x2c3140).sphere({x, 0.38f, 2.5f}, {0.36f, 0.33f, 0.33f}, 7, 4);
        mesh.cone({x, 0.66f, 2.5f}, {x + 0.05f, 0.84f, 2.5f}, 0.04f, 0.11f, 5);
    }
    mesh.detail(1).paint(0x56606c).cylinder({-5.95f, KERB, WALL - 0.12f}, {-5.95f, 7, WALL - 0.12f}, 0.09f, 6);
    mesh.detail(0);
}

}  // namespace

Mesh Alley() {
    Dice dice(7);
    Mesh mesh(BAKED);
    AddGround(mesh, dice);
    AddWall(mesh, dice);
    AddShutter(mesh);
    // The lower row leaves out the middle, where the shutter is.
    for (const float x : {-7.2f, -4.2f, 4.2f, 7.2f}) AddWindow(mesh, {x, 2.4f}, 0x22304c, true);
    for (const float x : {-7.2f, -4.2f, -1.4f, 1.4f, 4.2f, 7.2f})
        AddWindow(mesh, {x, 5}, dice.chance(0.5f) ? Glowing(0xe8b258) : Paint(0x2a3c60), false);
    AddLamp(mesh, -2.6f);
    AddLamp(mesh, 2.6f);
    AddClutter(mesh, dice);
    mesh.lamp({0, 3, -1}, 0xc8b498, 7);
    // The box holds the places the camera may take; from elsewhere there could be holes. Dropping
    // before baking also means that the dropped faces cast no shade.
    mesh.dropUnseenFrom({{-1, 2, -14}, {1, 5, -10}});
    BakeLight(mesh, {.sky = 0x4c5688, .ground = 0x30304c, .sun = 0x1c2440});
    return mesh;
}

}  // namespace baker::stages
