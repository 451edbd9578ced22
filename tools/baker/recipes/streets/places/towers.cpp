/*
 * Splits an area into plots and stands a box tower on each, with a rolled height and wall colour.
 * Each tower is drawn as four walls, the site being turned and shifted so that one routine serves
 * them all. Randomness comes from the site's shared dice, so an added roll changes those after it.
 */
#include "recipes/streets/places/towers.h"

namespace baker::streets {
namespace {

constexpr float FOOT = -24, WINDOWS_DOWN_TO = -9, STOREY = 3;

void Wall(Site& site, float width, float top, Color wall, Color haze, Color windows) {
    const float x = width / 2;
    site.gradient(
        {{{-x, top, 0}, wall}, {{x, top, 0}, wall}, {{x, FOOT, 0}, Glowing(haze)}, {{-x, FOOT, 0}, Glowing(haze)}});
    // A top of 6 gives rows at 4.2, 1.2, -1.8, -4.8 and -7.8.
    for (float y = top - 1.8f; y > WINDOWS_DOWN_TO && !site.distant; y -= STOREY) {
        for (const float share : {-0.5f, 0.5f}) {
            site.paint(site.dice.chance(0.3f) ? Glowing(windows) : Paint(wall * 0.5f))
                .panel({x * share, y, -0.04f}, {x * 0.55f, 1.3f});
        }
    }
}

}  // namespace

void Tower(Site& site, vec2 size, float top, Color wall, Color haze, Color windows) {
    for (const int yaw : {0, 90, 180, 270}) {
        // Quarter turns swap width and depth: the side walls are size.y wide and stand size.x / 2
        // out.
        const vec2 extent = yaw % 180 ? vec2(size.y, size.x) : size;
        const auto facing = site.at(vec3(0), {0, yaw, 0});
        const auto front = site.at({0, 0, -extent.y / 2});
        Wall(site, extent.x, top, wall, haze, windows);
    }
    site.paint(wall * 1.15f).box({0, top, 0}, {size.x + 0.3f, 0.4f, size.y + 0.3f}, BOTTOM);
    site.paint(wall * 0.8f).box({size.x / 5, top + 0.8f, 0}, {1.6f, 1.3f, 2}, BOTTOM);
}

void Towers(Site& site, const Area& area, float lowest, float highest, const std::vector<Color>& walls, Color haze,
            Color windows) {
    constexpr float PLOT = 9, ALLEY = 2.6f;
    // At least one plot each way keeps the next division from zero: 40 by 5 gives 4 by 1 plots of
    // 10 by 5.
    const glm::ivec2 plots = glm::max(glm::ivec2(glm::round(area.size() / PLOT)), 1);
    const vec2 plot = area.size() / vec2(plots);
    for (int i = 0; i < plots.x * plots.y; ++i) {
        const vec2 middle = area.low + plot * (vec2(i % plots.x, i / plots.x) + 0.5f) + ALLEY / 4;
        const auto place = site.at({middle.x, 0, middle.y});
        const float top = site.dice.between(lowest, highest);
        Tower(site, plot - ALLEY, top, site.dice.pick(walls), haze, windows);
    }
}

}  // namespace baker::streets
