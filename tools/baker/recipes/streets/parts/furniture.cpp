/*
 * Models the things that stand beside a street out of simple shapes, and adds lamps, halos and
 * effects where something is lit or burning. Paint is state on the site or mesh: it holds for the
 * shapes that follow until the next paint, so the order of calls matters. A part placed with
 * `site.at` lies in a frame that lasts as long as the returned variable, which must be kept even
 * if nothing reads it. The functions that take a Site or a Mesh draw at once, while those that
 * return a Prop hand back a callback that draws later.
 */
#include "recipes/streets/parts/furniture.h"

#include "recipes/streets/parts/signs.h"

namespace baker::streets {
namespace {

constexpr Color IRON = 0x3c4250, WOOD = 0x8a6240, FIRELIGHT = {1, 0.45f, 0.12f};

/// The shaft of light under a lamp, fading to nothing on its way down.
void LightCone(Site& site, vec3 apex, Color light) {
    constexpr int SIDES = 8;
    constexpr float DROP = 4, RADIUS = 1.7f;
    const Paint bright = Glowing(light * 0.13f), gone = Glowing(0x000000);
    const auto rim = [&](int i, float radius, float drop) {
        const vec2 around = OnCircle(360.0f * float(i) / SIDES) * radius;
        return apex + vec3(around.x, -drop, around.y);
    };
    site.material(LIGHT);
    // A fan of eight triangles, 45 degrees each, from the apex to a rim 4 below it. The last one
    // ends on corner 8, which at 360 degrees is corner 0 again.
    for (int i = 0; i < SIDES; ++i) {
        site.gradient({{apex, bright}, {rim(i, RADIUS, DROP), gone}, {rim(i + 1, RADIUS, DROP), gone}});
    }
    // The material stays set too, so without this whatever is drawn next would still be LIGHT.
    site.material(SCENERY);
}

}  // namespace

void StreetLamp(Site& site, Color light) {
    const vec3 head(0, 6, -1.9f);
    const bool isOn = light != Color(0x000000);
    site.paint(IRON).cone(vec3(0), {0, 0.9f, 0}, 0.19f, 0.12f, 5, BOTTOM | TOP);
    site.tube({{0, 0.9f, 0}, {0, 5.4f, 0}, {0, 6.1f, -0.6f}, head + vec3(0, 0.15f, 0.2f)}, 0.08f, 4, BOTTOM | TOP);
    site.taper(head, {0.45f, 0.9f}, head + vec3(0, 0.2f, 0), {0.25f, 0.7f}, BOTTOM | TOP);
    site.paint(isOn ? Glowing(Mix(light, 0xffffff, 0.6f)) : Paint(0xc8c8c0));
    site.taper(head - vec3(0, 0.14f, 0), {0.25f, 0.55f}, head, {0.42f, 0.85f}, TOP);
    // A lamp that is off keeps its post and a pale lens, but gets no light, halo or cone.
    if (!isOn) return;
    site.lamp(head - vec3(0, 2.6f, 0.9f), light * Color(1, 0.9f, 0.55f) * 2.5f, 6.4f);
    site.halo(head - vec3(0, 0.15f, 0), light.withAlpha(0.8f), 3);
    if (!site.distant) LightCone(site, head + vec3(0, 0.2f, 0), light);
}

void TrafficLight(Site& site, float reach) {
    constexpr float ARM = 6.3f;
    site.paint(IRON).tube({vec3(0), {0, ARM - 0.5f, 0}, {-0.6f, ARM, 0}, {-reach, ARM, 0}}, 0.1f, 4, BOTTOM);
    const auto signal = site.at({0.3f - reach, ARM - 0.45f, 0});
    site.paint(0x8a7428).box(vec3(0), {0.45f, 1.15f, 0.36f}, TOP);
    BothWays(site, [&] {
        site.paint(Glowing(0xff3828)).panel({0, 0.36f, -0.2f}, vec2(0.26f));
        site.paint(SOOT).panel({0, 0, -0.2f}, vec2(0.26f)).panel({0, -0.36f, -0.2f}, vec2(0.26f));
    });
    site.halo({0, 0.36f, 0}, Color(0xff3828).withAlpha(0.7f), 1.8f);
}

void Hydrant(Site& site) {
    site.paint(0xb03a30).lathe(vec3(0), {{0.17f, 0}, {0.14f, 0.55f}, {0.2f, 0.6f}, {0, 0.82f}}, 5);
    site.box({0, 0.44f, 0}, {0.5f, 0.13f, 0.13f}, BOTTOM);
}

void Bench(Site& site) {
    site.paint(WOOD)
        .box({0, 0.46f, 0}, {1.8f, 0.07f, 0.5f}, BOTTOM)
        .box({0, 0.8f, 0.27f}, {1.8f, 0.34f, 0.06f}, BOTTOM);
    site.paint(IRON);
    for (const float x : {-0.75f, 0.75f})
        site.taper({x, 0, 0.05f}, {0.08f, 0.55f}, {x, 0.75f, 0.28f}, vec2(0.08f), BOTTOM | TOP);
}

void Dumpster(Site& site, Color color) {
    site.paint(color).taper({0, 0.1f, 0}, {1.7f, 0.85f}, {0, 1.1f, 0}, {1.9f, 1.1f}, BOTTOM | TOP);
    site.paint(color * 0.7f).box({0, 1.1f, 0}, {2, 0.12f, 1.2f}, BOTTOM);
    // The frame sits on the lid's back edge and the box is moved forward by half its depth, so the
    // 14 degrees turn the lid about that edge and not about its middle.
    const auto lid = site.at({0, 1.18f, 0.55f}, {14, 0, 0});
    site.paint(0x30323c).box({0, 0, -0.56f}, {1.9f, 0.07f, 1.12f});
}

void RubbishBags(Site& site) {
    for (int i = 0; i < 3; ++i) {
        // Each draw moves the site's dice on, so adding or reordering draws changes what later
        // parts get.
        const float size = site.dice.between(0.3f, 0.42f);
        site.paint(site.dice.pick<Color>({0x34363f, 0x3a4a40, 0x4c4c58}));
        site.lathe({0.5f * float(i - 1), 0, site.dice.spread(0.25f)},
                   {{size * 0.8f, 0}, {size, size * 0.8f}, {0, size * 1.8f}}, 5);
    }
}

void PhoneBox(Site& site, bool isLit) {
    site.paint(0x2f5a8c).box({0, 1.15f, 0}, {1, 2.3f, 1}, BOTTOM | TOP).box({0, 2.36f, 0}, {1.14f, 0.14f, 1.14f});
    for (const float yaw : {-90, 0, 90}) {
        const auto face = site.at(vec3(0), {0, yaw, 0});
        site.paint(isLit ? Glowing(0x9fd8e8) : Paint(0x34405c));
        for (const float y : {0.85f, 1.35f, 1.85f}) site.panel({0, y, -0.52f}, {0.74f, 0.42f});
    }
    if (isLit) site.lamp({0, 1.8f, -1}, 0x6fb8d8, 4);
}

void Barrel(Mesh& mesh, Color color) {
    const auto ring = [](float y, Color paint) { return Section{{0, y, 0}, vec2(0.62f), paint}; };
    mesh.loft(Round(7), {ring(0, color), ring(0.36f, color * 0.6f), ring(0.52f, color), ring(0.9f, SOOT)}, BOTTOM);
}

void BurningBarrel(Site& site) {
    Barrel(site, 0x8a4a2c);
    Flames(site, {0, 0.9f, 0}, 0.6f);
}

void Flames(Site& site, vec3 position, float size) {
    site.effect(size > 1 ? "Effects/Street/blaze" : "Effects/Street/fire", position);
    site.lamp(position + vec3(0, 0.9f, 0), FIRELIGHT * 1.7f, 4 + 1.6f * size);
    site.halo(position + vec3(0, 0.4f, 0), FIRELIGHT.withAlpha(0.45f), 1.6f + 1.8f * size);
}

void Tree(Site& site, Color leaves) {
    site.paint(0x54402f).cone(vec3(0), {0, 3.2f, 0}, 0.19f, 0.1f, 5, BOTTOM | TOP);
    // Even at its largest, the top clump reaches down only to 3.25, while the trunk ends at 3.2.
    // The two lower clumps hide that gap.
    for (const vec3& place : {vec3(0, 4.4f, 0), vec3(0.65f, 3.5f, 0.2f), vec3(-0.6f, 3.6f, -0.25f)}) {
        const auto clump = site.at(place, {site.dice.spread(30), site.dice.spread(180), 0});
        const float radius = site.dice.between(0.85f, 1.15f);
        site.paint(site.dice.vary(leaves, 0.2f)).sphere(vec3(0), vec3(radius), 5, 3);
    }
}

void Railings(Site& site, float length, float height) {
    site.paint(IRON);
    for (const float y : {height * 0.5f, height}) site.box({0, y, 0}, {length, 0.06f, 0.06f}, LEFT | RIGHT | BOTTOM);
    // Rounding down keeps the posts from crowding: a length of 5 gives 4 spans of 1.25 and 5
    // posts. A length under 1.2 still gets one span, without which the division below would be by
    // zero.
    const int spans = std::max(1, int(length / 1.2f));
    for (int i = 0; i <= spans; ++i) {
        site.box({length * (float(i) / float(spans) - 0.5f), height / 2, 0}, {0.07f, height, 0.07f}, TOP | BOTTOM);
    }
}

void Sandbags(Site& site, float length, int courses) {
    constexpr float COURSE = 0.24f;
    // The bags are stretched or squeezed to fill the length exactly: a length of 3 gives 4 bags of
    // 0.75.
    const int bags = std::max(1, int(std::round(length / 0.8f)));
    const float bag = length / float(bags);
    for (int course = 0; course < courses; ++course) {
        // Odd courses have one bag fewer and start half a bag further in, so that they bridge the
        // joints below. With 4 bags of 0.75, even courses have centres from -1.125 to 1.125 and
        // odd ones from -0.75 to 0.75.
        for (int i = 0; i < bags - course % 2; ++i) {
            const vec3 foot((float(i) + 0.5f * float(1 + course % 2)) * bag - length / 2, COURSE * float(course),
                            site.dice.spread(0.04f));
            site.paint(site.dice.vary(0xb8a070, 0.14f));
            site.taper(foot, {bag, 0.62f}, foot + vec3(0, COURSE, 0), {bag * 0.84f, 0.46f}, BOTTOM);
        }
    }
}

void Cable(Site& site, vec3 from, vec3 to, float sag, const std::vector<Color>& bulbs) {
    // `4 * t * (1 - t)` is 0 at both ends and 1 halfway, so the cable meets both points and hangs
    // `sag` below the straight line at its middle.
    const auto at = [&](float t) { return glm::mix(from, to, t) - vec3(0, sag * 4 * t * (1 - t), 0); };
    site.paint(SOOT).tube({at(0), at(0.2f), at(0.4f), at(0.6f), at(0.8f), at(1)}, 0.035f, 3, BOTTOM | TOP);
    // Measured along the straight line: 10 apart gives 8 steps and so 7 bulbs, as both ends stay
    // bare. Without colours there are no steps, so the modulo below is never by zero.
    const size_t count = bulbs.empty() ? 0 : size_t(glm::distance(from, to) / 1.2f);
    for (size_t i = 1; i < count; ++i) {
        const vec3 place = at(float(i) / float(count)) - vec3(0, 0.14f, 0);
        const Color color = bulbs[i % bulbs.size()];
        site.paint(Glowing(Mix(color, 0xffffff, 0.4f))).sphere(place, vec3(0.12f), 4, 2);
        site.halo(place, color.withAlpha(0.6f), 0.9f);
    }
}

void Blot(Site& site, vec3 center, vec2 radii, Paint middle, Paint rim) {
    constexpr int CORNERS = 8;
    // A flat patch would hang in the air over a hole, so it is left out if there is one near, well
    // beyond its own radii.
    if (site.hasHoleIn(Area::Around({center.x, center.z}, 2.0f * radii))) return;
    std::vector<vec3> outline;
    for (int i = 0; i < CORNERS; ++i) {
        // The angle runs backwards so that the triangles face up.
        const vec2 point = OnCircle(-360.0f * float(i) / CORNERS) * radii * site.dice.between(0.7f, 1);
        outline.push_back(center + vec3(point.x, 0, point.y));
    }
    for (size_t i = 0; i < CORNERS; ++i)
        site.gradient({{center, middle}, {outline[i], rim}, {outline[(i + 1) % CORNERS], rim}});
}

Prop TrafficCone() {
    return {
        "cone", [](Mesh& mesh) {
            const auto ring = [](float y, Color paint) { return Section{{0, y, 0}, vec2(0.36f - 0.46f * y), paint}; };
            mesh.paint(0xd85a1c).box({0, 0.025f, 0}, {0.44f, 0.05f, 0.44f});
            mesh.loft(Round(6),
                      {ring(0.05f, 0xf06a20), ring(0.26f, 0xf4f0e4), ring(0.42f, 0xf06a20), ring(0.62f, SOOT)}, BOTTOM);
        }};
}

Prop Dustbin() {
    return {"dustbin",
            [](Mesh& mesh) {
                mesh.paint(0x8c949c).cone(vec3(0), {0, 0.6f, 0}, 0.22f, 0.27f, 7, TOP);
                mesh.paint(0x6c747c).lathe({0, 0.58f, 0}, {{0.3f, 0}, {0.29f, 0.06f}, {0, 0.15f}}, 7);
            },
            1.5f};
}

Prop Carton() {
    return {"carton", [](Mesh& mesh) {
                mesh.paint(0xb48c58).box({0, 0.22f, 0}, {0.56f, 0.44f, 0.46f});
                // The strip stands 0.0075 proud of the carton's top, front and back, so that the
                // surfaces don't coincide.
                mesh.paint(0xe0d0a8).box({0, 0.3f, 0}, {0.1f, 0.295f, 0.475f}, BOTTOM | LEFT | RIGHT);
            }};
}

}  // namespace baker::streets
