/*
 * Draws the fronts and sides of houses and divides a street side into plots for them. Facade lays
 * out the walls and trim, then adds an entrance or a shop front, the upper windows and perhaps a
 * fire escape; Flanks gives the house its sides. All of it shares one frame: x runs from the
 * middle of the front, y upwards, the wall lies at z = 0 and the street at negative z. Flat layers
 * are kept apart by small steps in z, so a new layer needs a depth of its own. Small details are
 * dropped when site.distant is set.
 */
#include "recipes/streets/parts/facades.h"

#include "recipes/streets/parts/signs.h"

namespace baker::streets {
namespace {

constexpr Color IRON = 0x2c2e3a, PLANK = 0xa8845a;
constexpr Color ROOM_LIGHTS[] = {0xffd27a, 0xffc15e, 0xffe2a6, 0xffb257, 0x9fd4ff};
// The pillar at each end of the ground floor. Shop fronts get what is left between them: 8.4 of a
// width of 9.5.
constexpr float PIER = 0.55f;
constexpr float SHOP_TOP = 2.9f;

/// Lit from within: brighter towards the ceiling.
void LitPane(Site& site, vec3 center, vec2 size, Color light) {
    const vec3 x(size.x / 2, 0, 0), y(0, size.y / 2, 0);
    const Paint top = Glowing(light), bottom = Glowing(light * Color(0.72f, 0.58f, 0.5f));
    // The corners go round from the upper left, and each carries its own paint, so the two bright
    // ones must stay first.
    site.gradient({{center - x + y, top}, {center + x + y, top}, {center + x - y, bottom}, {center - x - y, bottom}});
}

void Window(Site& site, const Building& building, vec2 place, bool isNear) {
    constexpr vec2 SIZE = {1.25f, 1.65f};
    // The share is rolled for each window on its own, so a litShare of 0.42 lights roughly four in
    // ten and 0 leaves plain glass.
    if (site.dice.chance(building.litShare)) {
        const Color light = site.dice.pick(ROOM_LIGHTS);
        LitPane(site, {place, -0.04f}, SIZE, light * site.dice.between(0.7f, 1));
    } else {
        site.paint(site.dice.vary(building.glass, 0.25f)).panel({place, -0.04f}, SIZE);
    }
    // All dice of this window have been rolled by now, so leaving out its bars and sill does not
    // shift later choices.
    if (site.distant || !isNear) return;
    site.paint(IRON).panel({place, -0.07f}, {0.1f, SIZE.y}).panel({place.x, place.y + 0.25f, -0.07f}, {SIZE.x, 0.08f});
    site.paint(building.trim)
        .box({place.x, place.y - SIZE.y / 2 - 0.08f, -0.1f}, {SIZE.x + 0.3f, 0.16f, 0.24f}, FRONT | TOP);
}

void Windows(Site& site, const Building& building) {
    // A width of 9.5 gives 3 columns; anything under 5 gets a single one.
    const int columns = std::max(1, int(building.width / 2.5f));
    for (int storey = 0; storey < building.storeys; ++storey) {
        for (int column = 0; column < columns; ++column) {
            // Centres the columns on the front: with 3 of them on a width of 9.5 they stand at
            // about -2.98, 0 and 2.98.
            const float x = (float(column) + 0.5f - float(columns) / 2) * (building.width - PIER) / float(columns);
            // Just the lowest row counts as near and gets bars and sills.
            Window(site, building, {x, GROUND_FLOOR_HEIGHT + 1.7f + STOREY_HEIGHT * float(storey)}, storey < 1);
        }
    }
}

void FireEscape(Site& site, const Building& building) {
    constexpr float HALF = 1.7f, REACH = 1.0f;
    site.paint(IRON);
    // Stops at three landings however tall the house is.
    for (int storey = 0; storey < std::min(building.storeys, 3); ++storey) {
        const float y = GROUND_FLOOR_HEIGHT + 0.7f + STOREY_HEIGHT * float(storey);
        site.block({-HALF, y - 0.1f, -REACH}, {HALF, y, 0}, FRONT | TOP);
        site.panel({0, y + 0.9f, -REACH}, {2 * HALF, 0.08f});
        for (const float x : {-HALF, HALF}) {
            site.box({x, y + 0.9f, -REACH / 2}, {0.06f, 0.08f, REACH}, FRONT | BACK | TOP | BOTTOM);
            site.box({x, y + 0.45f, -REACH}, {0.07f, 0.9f, 0.07f}, FRONT | TOP | BOTTOM);
        }
        // Each flight climbs from the landing below, so the lowest landing has none and no stairs
        // reach the ground.
        if (storey > 0) site.beam({-HALF + 0.3f, y - STOREY_HEIGHT, -0.6f}, {HALF - 0.6f, y, -0.6f}, {0.6f, 0.1f});
    }
}

void Awning(Site& site, float width, Color color) {
    constexpr float REACH = 1.35f, TOP_EDGE = 3.0f, LOW_EDGE = 2.45f, FRINGE = 0.22f;
    // The last bit makes the number odd, so both outer stripes have the awning's own colour and
    // match the side pieces below. A width of 10 gives 8, which becomes 9.
    const int stripes = int(width / 1.2f) | 1;
    for (int i = 0; i < stripes; ++i) {
        const float left = width * (float(i) / float(stripes) - 0.5f), right = left + width / float(stripes);
        site.paint(i % 2 ? Color(0xe8e0d0) : color);
        site.polygon({{left, TOP_EDGE, 0}, {right, TOP_EDGE, 0}, {right, LOW_EDGE, -REACH}, {left, LOW_EDGE, -REACH}});
        site.panel({(left + right) / 2, LOW_EDGE - FRINGE / 2, -REACH}, {right - left, FRINGE});
    }
    site.paint(color).mirrored([&](int) {
        const float x = width / 2;
        site.polygon(
            {{x, LOW_EDGE, -REACH}, {x, TOP_EDGE, 0}, {x, LOW_EDGE - FRINGE, 0}, {x, LOW_EDGE - FRINGE, -REACH}});
    });
}

void ShopWindow(Site& site, const Building& building, float width) {
    const vec3 middle(0, 1.8f, -0.03f);
    const vec2 size(width, 2.1f);
    // Any lit share above 0 counts as night: the window glows and throws light on the pavement. By
    // day it is brightened glass without a lamp.
    if (building.litShare > 0) {
        const Color light = Mix(0xffcf78, building.accent, 0.14f) * 0.85f;
        LitPane(site, middle, size, light);
        site.lamp({0, 2, -1.2f}, light * 0.95f, 5.5f);
    } else {
        site.paint(building.glass * 1.3f).panel(middle, size);
    }
    site.paint(building.accent * 0.5f)
        .block({-width / 2, 0, -0.15f}, {width / 2, 0.75f, 0}, FRONT | BOTTOM | LEFT | RIGHT);
    if (site.distant) return;

    site.paint(0x6a4c40).panel({0, 1.85f, -0.05f}, {width, 0.06f});
    const int panes = std::max(2, int(width / 2.2f));
    for (int i = 0; i < panes; ++i) {
        // The goods vary in height but stand on the same line, 0.75 up, where the panel below the
        // window ends; that is why half their height is added to it.
        const float left = width * (float(i) / float(panes) - 0.5f), goods = site.dice.between(0.3f, 0.9f);
        site.paint(site.dice.pick<Color>({0x7a4038, 0x3c5a50, 0x4a4470}));
        site.panel({left + site.dice.between(0.6f, 1.1f), 0.75f + goods / 2, -0.05f}, {0.7f, goods});
        site.paint(site.dice.pick<Color>({0x9a5038, 0x3c6a70, 0x6a4470}));
        site.panel({left + site.dice.between(0.4f, 1.3f), 2.06f, -0.05f}, {site.dice.between(0.3f, 0.6f), 0.36f});
        // Bars stand between panes. The left edge of the first pane touches the pillar and needs
        // none.
        if (i > 0) site.paint(IRON).box({left, 1.8f, -0.06f}, {0.1f, size.y, 0.12f}, FRONT | TOP | BOTTOM);
    }
}

void Shutter(Site& site, float width) {
    constexpr int SLATS = 8;
    const Color steel = site.dice.pick<Color>({0x8c949c, 0x6c8c88, 0x9c8c74});
    for (int i = 0; i < SLATS; ++i) {
        site.paint(steel * (i % 2 ? 0.78f : 1.0f));
        // Eight slats of 0.3625 fill the 2.9 up to SHOP_TOP without gaps, in two alternating
        // shades.
        site.panel({0, SHOP_TOP * (float(i) + 0.5f) / SLATS, -0.03f}, {width, SHOP_TOP / SLATS});
    }
    if (site.distant) return;
    const auto scrawl = site.at({0, 1.5f, -0.07f}, {0, 0, site.dice.spread(7)});
    site.paint(site.dice.pick<Color>({0xff4a5a, 0xf4f0e0, 0x58e0ff}));
    Letters(site, site.dice.pick({"RUN", "HELP", "GO ON", "NO FOOD"}), vec3(0), 0.75f);
}

void Boards(Site& site, float width) {
    site.paint(0x181820).panel({0, 1.7f, -0.03f}, {width, 2.2f});
    for (int i = 0; i < 7; ++i) {
        // Each board lies 0.012 closer to the street than the one below. They are 0.27 high, 0.29
        // apart and tilted at random, so neighbours overlap and would flicker in a common plane.
        const vec3 place{site.dice.spread(width * 0.2f), 0.85f + 0.29f * float(i), -0.06f - 0.012f * float(i)};
        const auto nailed = site.at(place, {0, 0, site.dice.spread(11)});
        site.paint(site.dice.vary(PLANK, 0.25f)).panel(vec3(0), {width * 0.62f, 0.27f});
    }
}

void Entrance(Site& site, const Building& building) {
    site.paint(building.trim).block({-1.05f, 0, -0.3f}, {1.05f, 3, 0}, FRONT | BOTTOM | TOP);
    site.block({-1.3f, 3, -0.8f}, {1.3f, 3.2f, 0}, FRONT).block({-1.3f, 0, -0.9f}, {1.3f, 0.4f, 0}, FRONT | BOTTOM);
    site.paint(building.accent * 0.55f).panel({0, 1.4f, -0.33f}, {1.4f, 2.0f});
    if (building.litShare > 0) {
        LitPane(site, {0, 2.68f, -0.33f}, {1.4f, 0.4f}, ROOM_LIGHTS[0]);
        site.lamp({0, 2.6f, -1}, ROOM_LIGHTS[0], 4.5f);
    }
    // On a width of 9.5 the windows stand 2.83 to either side of the door. They pass as near, so
    // they get bars and sills like the row above.
    for (const float side : {-1, 1}) Window(site, building, {side * (building.width / 4 + 0.45f), 2.1f}, true);
}

void ShopFront(Site& site, const Building& building) {
    const float width = building.width - 2 * PIER;
    if (building.front == Building::Front::Shop) ShopWindow(site, building, width);
    if (building.front == Building::Front::Shuttered) Shutter(site, width);
    if (building.front == Building::Front::BoardedUp) Boards(site, width);
    if (building.awning) Awning(site, width, building.accent);
    if (building.sign.empty() || site.distant) return;

    // A shuttered or boarded-up shop keeps its sign, but the sign stays unlit even at night.
    const bool isLit = building.litShare > 0 && building.front == Building::Front::Shop;
    Signboard(site, building.sign, {0, 3.42f, -0.1f}, {width, 0.84f}, building.accent * (isLit ? 0.25f : 0.7f),
              isLit ? Glowing(Mix(building.accent, 0xffffff, 0.45f)) : Paint(0xf0e8d4));
}

}  // namespace

void Facade(Site& site, const Building& building) {
    const float half = building.width / 2, top = building.height(), upper = top - GROUND_FLOOR_HEIGHT;
    // The wall is two panels, so that the ground floor can be darker and more finely divided than
    // the storeys above.
    site.detail(site.distant ? 5 : 2.6f).paint(building.wall * 0.85f);
    site.panel({0, GROUND_FLOOR_HEIGHT / 2, 0}, {building.width, GROUND_FLOOR_HEIGHT});
    site.detail(site.distant ? 8 : 4.8f).paint(building.wall);
    site.panel({0, GROUND_FLOOR_HEIGHT + upper / 2, 0}, {building.width, upper});

    // The detail chosen for the walls stays in force until it is changed, so it is set back before
    // the trim.
    site.detail(0).paint(building.trim);
    site.block({-half, GROUND_FLOOR_HEIGHT - 0.1f, -0.32f}, {half, GROUND_FLOOR_HEIGHT + 0.25f, 0}, FRONT | TOP);
    site.block({-half, top - 0.5f, -0.5f}, {half, top, 0}, FRONT | TOP);
    site.mirrored([&](int) {
        site.paint(building.trim * 0.85f);
        // The pillar ends exactly where the ledge above it begins and is less deep, 0.22 against
        // 0.32, so its missing top face cannot be seen.
        site.block({half - PIER, 0, -0.22f}, {half, GROUND_FLOOR_HEIGHT - 0.1f, 0}, FRONT | TOP | BOTTOM);
        site.paint(building.wall * 0.8f);
        site.block({half - 0.35f, GROUND_FLOOR_HEIGHT, -0.16f}, {half, top - 0.5f, 0}, FRONT | TOP | BOTTOM);
    });

    // A Plain front gets neither an entrance nor a shop, and its awning and sign are ignored.
    if (building.front == Building::Front::Entrance) {
        Entrance(site, building);
    } else if (building.front != Building::Front::Plain) {
        ShopFront(site, building);
    }
    Windows(site, building);
    if (building.fireEscape && !site.distant) FireEscape(site, building);
}

void Flanks(Site& site, const Building& building, float depth) {
    const float half = building.width / 2;
    site.detail(7).paint(building.wall * 0.8f);
    // The faces named are left out, so what is drawn are the left and right sides. Roof and rear
    // stay open, as they are not seen from the street.
    site.block({-half, 0, 0}, {half, building.height(), depth}, FRONT | BACK | TOP | BOTTOM).detail(0);
}

void Terrace(Site& site, float line, float length, float typical, const std::function<void(float width)>& build) {
    // Rounds to the nearest number of plots: with a typical width of 9.5, a length of 30 gives 3
    // and one of 36 gives 4. Even a very short row gets one.
    const int plots = std::max(1, int(std::round(length / typical)));
    float from = 0;
    for (int i = 1; i <= plots; ++i) {
        // Inner boundaries are shifted by up to an eighth of the typical width, so houses differ,
        // while the last one stays exactly at the end of the row. In a row of 30 they lie near 10
        // and 20, and then at 30.
        const float to = length * float(i) / float(plots) + (i < plots ? site.dice.spread(typical / 8) : 0);
        // Puts the middle of the plot at the origin and turns its front to the road, so build
        // needs to know nothing but the width. The next plot starts where this one ends, which
        // leaves no gaps.
        const auto plot = site.at({line, 0, (from + to) / 2}, {0, 90, 0});
        build(to - from);
        from = to;
    }
}

}  // namespace baker::streets
