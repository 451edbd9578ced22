/*
 * Paints the sky onto the inside of a dome as coloured polygons. The constructor lays the bands of
 * the dome, and the other methods add shapes over them, so the order of calls decides what covers
 * what. Everything goes through shape, which projects (bearing, elevation) onto the sphere. To
 * blend in, the additions ask colorAt for the dome's own colour at their height. They draw from
 * one dice, so an extra roll changes what is added afterwards.
 */
#include "recipes/streets/parts/sky.h"

namespace baker::streets {
namespace {

constexpr float RADIUS = 400;  // far enough for the camera's own movement not to show
constexpr float DOME_STEP = 30;
constexpr int DISC_SIDES = 16;

// Bearing 0 at elevation 0 lies towards +z. The pitch is negated because a positive one would turn
// the point downwards.
vec3 OnDome(vec2 place) { return Euler({-place.y, place.x, 0}) * vec3(0, 0, RADIUS); }

}  // namespace

Sky::Sky(Color fog, std::vector<Band> bands) : m_bands(std::move(bands)) {
    // These two entries keep everything below the horizon in plain fog, and guarantee colorAt at
    // least one pair of bands to mix, even if the caller passes none.
    m_bands.insert(m_bands.begin(), {{-90, fog}, {0, fog}});
    for (size_t i = 1; i < m_bands.size(); ++i) {
        const Band &below = m_bands[i - 1], &above = m_bands[i];
        for (float bearing = 0; bearing < 360; bearing += DOME_STEP) {
            patch({bearing, below.elevation}, {bearing + DOME_STEP, above.elevation}, below.color, above.color);
        }
    }
}

Sky& Sky::shape(const std::vector<std::pair<vec2, Color>>& corners) {
    std::vector<std::pair<vec3, Paint>> onDome;
    for (const auto& [place, color] : corners) onDome.emplace_back(OnDome(place), color);
    m_mesh.gradient(onDome);
    return *this;
}

void Sky::patch(vec2 low, vec2 high, Color bottom, Color top) {
    shape({{{low.x, high.y}, top}, {high, top}, {{high.x, low.y}, bottom}, {low, bottom}});
}

Color Sky::colorAt(float elevation) const {
    // Finds the first band at or above the elevation and stops at the last. With bands at 18 and
    // 40, an elevation of 20 mixes 2/22 of the way. Shapes painted over the dome don't count.
    size_t above = 1;
    while (above + 1 < m_bands.size() && m_bands[above].elevation < elevation) ++above;
    const Band &from = m_bands[above - 1], &to = m_bands[above];
    return Mix(from.color, to.color, (elevation - from.elevation) / (to.elevation - from.elevation));
}

Sky& Sky::stars(int count) {
    for (int i = 0; i < count; ++i) {
        const vec2 place{m_dice.between(0, 360), m_dice.between(10, 40)};
        const float size = m_dice.between(0.14f, 0.24f);
        const Color color = Mix(colorAt(place.y), 0xffffff, m_dice.between(0.3f, 0.9f));
        shape({{place, color}, {place + vec2(size / 2, size), color}, {place + vec2(size, 0), color}});
    }
    return *this;
}

Sky& Sky::disc(vec2 place, float radius, Color color, float haloRadius) {
    const auto rim = [&](int i, float reach) { return place + OnCircle(360.0f * float(i) / DISC_SIDES) * reach; };
    const Color glow = Mix(colorAt(place.y), color, 0.45f);
    for (int i = 0; i < DISC_SIDES; ++i) {
        // The halo is a fan that fades from the glow in the middle to the sky's own colour at each
        // rim point, so its outline disappears. The face comes afterwards to lie on top.
        const vec2 a = rim(i, haloRadius), b = rim(i + 1, haloRadius);
        shape({{place, glow}, {a, colorAt(a.y)}, {b, colorAt(b.y)}});
    }
    std::vector<std::pair<vec2, Color>> face;
    for (int i = 0; i < DISC_SIDES; ++i) face.emplace_back(rim(i, radius), color);
    return shape(face);
}

Sky& Sky::clouds(int count, float lowest, float highest, Color color) {
    for (int i = 0; i < count; ++i) {
        // Each cloud gets its own slice of the circle, 45 degrees for eight clouds, and a random
        // place in it, which avoids both clusters and bare stretches.
        const vec2 middle{360 * (float(i) + m_dice.between(0, 1)) / float(count), m_dice.between(lowest, highest)};
        const vec2 size{m_dice.between(7, 14), m_dice.between(0.8f, 1.7f)};
        const auto corner = [&](float x, float y, float density) {
            const vec2 place = middle + vec2(x, y) * size;
            return std::pair(place, Mix(colorAt(place.y), color, density));
        };
        // Density falls from 0.8 at the middle of the flat base to 0.2 at its tips, so the ends
        // melt into the sky.
        shape({corner(0, 0, 0.8f), corner(-1, 0, 0.2f), corner(-0.55f, 0.55f, 0.4f), corner(-0.15f, 1, 0.6f),
               corner(0.35f, 0.75f, 0.5f), corner(1, 0, 0.2f)});
    }
    return *this;
}

Sky& Sky::skyline(float lowest, float highest, Color color, Color windows) {
    constexpr float HAZE = 1.5f;  // degrees in which a tower's foot is lost
    for (float bearing = 0; bearing < 360;) {
        const vec2 size{m_dice.between(2.6f, 5), m_dice.between(lowest, highest)};
        const Color shade = m_dice.vary(color, 0.1f);
        // The foot takes the sky's colour at HAZE, so the tower seems to rise out of the mist
        // instead of standing on an edge.
        patch({bearing, HAZE}, {bearing + size.x, size.y}, colorAt(HAZE), shade);
        if (m_dice.chance(0.35f)) {
            const float inset = size.x * m_dice.between(0.25f, 0.46f);
            patch({bearing + inset, size.y}, {bearing + size.x - inset, size.y + 1.4f}, shade, shade);
        }
        for (int i = 0; windows != Color(0x000000) && i < 2; ++i) {
            // Windows keep to a grid of 0.6 by 0.7 degrees measured from the left edge and the
            // roof. The column limit keeps them on the wall: a tower 2.6 wide allows up to column
            // 2, which ends at 1.88.
            const vec2 place{bearing + 0.4f + 0.6f * float(m_dice.roll(0, int(size.x / 0.6f) - 2)),
                             size.y - 0.9f - 0.7f * float(m_dice.roll(0, int(size.y * 0.6f)))};
            const Color light = Mix(shade, windows, m_dice.between(0.3f, 0.8f));
            patch(place, place + vec2(0.28f, 0.34f), light, light);
        }
        // The gap may be negative, so some towers overlap. The width is at least 2.6, so the
        // bearing always advances and the loop ends.
        bearing += size.x + m_dice.between(-0.4f, 1.6f);
    }
    return *this;
}

Sky& Sky::ridge(float lowest, float highest, Color color, int peaks) {
    const float step = 360 / float(peaks);
    const Color foot = colorAt(0);
    for (int i = 0; i < peaks; ++i) {
        const vec2 peak{step * (float(i) + m_dice.spread(0.3f)), m_dice.between(lowest, highest)};
        // Each foot reaches 1.3 steps to either side while peaks are about one step apart, so
        // neighbours overlap and leave no gap in the ridge.
        shape({{{peak.x - 1.3f * step, 0}, foot}, {peak, color}, {{peak.x + 1.3f * step, 0}, foot}});
    }
    return *this;
}

}  // namespace baker::streets
