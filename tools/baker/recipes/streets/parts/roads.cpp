/*
 * Lays the ground of a street: tarmac with painted lines, crossings, flagstones and kerbs. Road
 * paves first, marks its lines and then, near the viewer only, lets Wear scatter cracks, blots,
 * manholes and litter. Flat layers stay apart by small heights, all derived from PAINT_HEIGHT, and
 * randomness comes from the site's shared dice.
 */
#include "recipes/streets/parts/roads.h"

#include "recipes/streets/layout/piece.h"
#include "recipes/streets/parts/furniture.h"

namespace baker::streets {
namespace {

constexpr float ROAD_CELL = 2;
constexpr float LINE = 0.13f;
constexpr float DASH_PITCH = 5;
constexpr float WEAR_HEIGHT = PAINT_HEIGHT / 2;

void Crack(Site& site, vec3 from, Color color) {
    site.paint(color);
    float heading = site.dice.between(0, 360);
    for (int i = 0; i < 4; ++i) {
        // The heading carries over from step to step, so the crack wanders instead of jumping
        // about.
        const vec2 step = OnCircle(heading += site.dice.spread(55)) * 0.45f;
        const vec3 to = from + vec3(step.x, 0, step.y), left = vec3(-step.y, 0, step.x) * 0.1f;
        site.polygon({from + left, to, from - left});
        // The next sliver starts 15% short of this one's tip, so its wide end covers the point and
        // the crack looks unbroken.
        from = glm::mix(from, to, 0.85f);
    }
}

void Manhole(Site& site, vec3 center, Color surface) {
    for (const auto& [radius, shade] : {std::pair(0.5f, 0.55f), std::pair(0.4f, 0.95f)}) {
        std::vector<vec3> rim;
        for (int i = 0; i < 8; ++i)
            rim.push_back(center + vec3(OnCircle(-45 * float(i)).x, 0, OnCircle(-45 * float(i)).y) * radius);
        site.paint(surface * shade).polygon(rim);
        // The smaller, lighter disc goes above the dark one and leaves a dark ring 0.1 wide. At
        // 1.5 times WEAR_HEIGHT it is still below PAINT_HEIGHT.
        center.y += WEAR_HEIGHT / 2;
    }
}

void Litter(Site& site, vec3 place) {
    const auto dropped = site.at(place + vec3(0, PAINT_HEIGHT, 0), {0, site.dice.between(0, 180), 0});
    site.paint(site.dice.vary(0xb8b4a4, 0.2f)).floor(vec3(0), {0.24f, 0.34f});
}

void Wear(Site& site, const Tarmac& tarmac, float length) {
    for (float z = 2; z < length - 2; z += site.dice.between(1.2f, 2.6f)) {
        const vec3 place(site.dice.spread(tarmac.halfWidth - 1.5f), WEAR_HEIGHT, z);
        // Keeps wear from floating over a pit: a 3.4 m square around the spot must be free of
        // holes. The loop still moves on by its random step.
        if (site.hasHoleIn(Area::Around({place.x, z}, vec2(3.4f)))) continue;
        const int kind = site.dice.roll(0, 9);
        if (kind < 3) Crack(site, place, tarmac.surface * 0.45f);
        if (kind == 3 || kind == 4) Blot(site, place, {0.9f, 1.5f}, tarmac.surface * 0.82f, tarmac.surface * 0.94f);
        if (kind == 5) Manhole(site, place, tarmac.surface);
        if (kind > 5) Litter(site, place * vec3(1.35f, 1, 1));
    }
}

}  // namespace

void Road(Site& site, const Tarmac& tarmac, float length) {
    site.pave({{-tarmac.halfWidth, 0}, {tarmac.halfWidth, length}}, 0, tarmac.surface, ROAD_CELL, 0.025f);
    // Rounding makes the dashes fit the length exactly: 36 m gives 7 dashes 5.14 m apart. Each
    // sits in the middle of its share, so pieces laid end to end continue the rhythm.
    const int dashes = int(std::round(length / DASH_PITCH));
    for (const float side : {-1, 1}) {
        site.mark(Area::Around({side * (LANE_WIDTH * 1.5f + 0.15f), length / 2}, {LINE, length}), tarmac.lines * 0.75f);
        for (int i = 0; i < dashes; ++i) {
            const vec2 middle(side * LANE_WIDTH / 2, length * (float(i) + 0.5f) / float(dashes));
            site.mark(Area::Around(middle, {LINE, DASH_PITCH * 0.45f}), site.dice.vary(tarmac.lines, 0.12f));
        }
    }
    if (!site.distant) Wear(site, tarmac, length);
}

void RoadCrossing(Site& site, const Tarmac& tarmac) {
    site.pave({vec2(-tarmac.halfWidth), vec2(tarmac.halfWidth)}, 0, tarmac.surface, ROAD_CELL, 0.025f);
    Manhole(site, {0.8f, WEAR_HEIGHT, -0.6f}, tarmac.surface);
    Crack(site, {-2, WEAR_HEIGHT, 1.5f}, tarmac.surface * 0.45f);
}

void Zebra(Site& site, const Tarmac& tarmac, float z) {
    // The cut to a whole number keeps the bars on the road: a half width of 4.5 gives 4, so nine
    // bars from -4 to 4, the outermost ending at 4.26.
    const int bars = int(tarmac.halfWidth - 0.4f);
    for (int i = -bars; i <= bars; ++i) {
        site.pave(Area::Around({float(i), z}, {0.52f, 2.4f}), PAINT_HEIGHT * 1.25f, tarmac.lines, 2.4f, 0.1f);
    }
}

void Pavement(Site& site, const Area& area, Color color) { site.pave(area, KERB_HEIGHT, color, 2, 0.07f); }

void Kerb(Site& site, float x, float from, float to, Color color) {
    site.detail(site.distant ? 8 : 3).paint(color);
    // The kerb rises 0.015 above the flagstones so that the two tops don't coincide. Detail goes
    // back to 0 for whatever is drawn next.
    site.block({x, 0, from}, {x + 0.22f, KERB_HEIGHT + 0.015f, to}, BOTTOM | RIGHT | FRONT | BACK).detail(0);
}

}  // namespace baker::streets
