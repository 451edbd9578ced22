/*
 * Cuts ground into rectangles around the pits and records what a site holds besides its mesh. Pits
 * and reserved areas are kept in the piece's own space, while callers speak in the current scope.
 * Areas and positions are therefore moved by the scope's transform when they are stored, and pits
 * by its inverse when they are read.
 */
#include "recipes/streets/layout/site.h"

#include <algorithm>

namespace baker::streets {
namespace {

constexpr float HAIR = 0.01f;  // edges nearer than this are one edge

/// Even steps from `low` to `high` along one axis, and the edges of the holes between them.
std::vector<float> Cuts(const Area& area, int axis, float step, const std::vector<Area>& holes) {
    const float low = area.low[axis], high = area.high[axis];
    // Rounds to whole steps and stretches them to fit: 10 m at a step of 1.5 gives 7 cells of
    // about 1.43 m. There is at least one, however short the area.
    const int steps = std::max(1, int(std::round((high - low) / step)));
    std::vector<float> cuts;
    for (int i = 0; i <= steps; ++i) cuts.push_back(glm::mix(low, high, float(i) / float(steps)));
    for (const Area& hole : holes) {
        if (!hole.overlaps(area)) continue;
        // A hole may reach beyond the area, but no cut may.
        for (const float edge : {hole.low[axis], hole.high[axis]}) cuts.push_back(std::clamp(edge, low, high));
    }
    std::ranges::sort(cuts);
    // A hole's edge often falls on or next to an even step; keeping both would make cells without
    // width.
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](float a, float b) { return b - a < HAIR; }), cuts.end());
    return cuts;
}

/// One grid for the whole area, so that neighbouring cells share their corners and light runs on between them.
std::vector<Area> Cells(const Area& area, float cellSize, const std::vector<Area>& holes) {
    const std::vector<float> xs = Cuts(area, 0, cellSize, holes), zs = Cuts(area, 1, cellSize, holes);
    std::vector<Area> cells;
    for (size_t row = 1; row < zs.size(); ++row) {
        for (size_t column = 1; column < xs.size(); ++column) {
            const Area cell{{xs[column - 1], zs[row - 1]}, {xs[column], zs[row]}};
            // The edges of the holes are among the cuts, so a cell lies either inside a hole or
            // outside all of them, give or take a HAIR.
            if (std::ranges::none_of(holes, [&](const Area& hole) { return hole.overlaps(cell); })) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

/// Scopes on the ground turn by right angles, so two corners tell the rest.
Area Moved(const Area& area, const mat4& by) {
    const vec3 a = Apply(by, {area.low.x, 0, area.low.y}), b = Apply(by, {area.high.x, 0, area.high.y});
    return {{std::min(a.x, b.x), std::min(a.z, b.z)}, {std::max(a.x, b.x), std::max(a.z, b.z)}};
}

}  // namespace

bool Area::overlaps(const Area& other) const {
    // Areas must share more than a HAIR along both axes. Cuts merges edges within the same
    // distance, so a cell whose edge was merged with a hole's is not taken for part of the hole.
    return glm::all(glm::lessThan(low + HAIR, other.high)) && glm::all(glm::lessThan(other.low + HAIR, high));
}

std::vector<Area> Area::without(const std::vector<Area>& holes) const {
    // This step is longer than either side, so only the holes cut the area; without any, it comes
    // back whole.
    return Cells(*this, size().x + size().y, holes);
}

Site& Site::pave(const Area& area, float height, Color color, float cellSize, float mottle) {
    for (const Area& cell : Cells(area, distant ? cellSize * 2 : cellSize, holes())) {
        paint(dice.vary(color, mottle)).floor({cell.center().x, height, cell.center().y}, cell.size());
    }
    return *this;
}

Site& Site::effect(std::string path, vec3 position) {
    // The transform is applied at once, since the scope may be another by the time the effects are
    // read.
    effects.push_back({std::move(path), Apply(transform(), position)});
    return *this;
}

Site& Site::halo(vec3 position, Color color, float size) {
    halos.push_back({Apply(transform(), position), color, size});
    return *this;
}

Site& Site::reserve(const Area& area) {
    m_reserved.push_back(Moved(area, transform()));
    return *this;
}

bool Site::isFree(const Area& area) const {
    // Reservations may come from other scopes, so they are compared in the piece's space;
    // hasHoleIn takes the area as it is, because holes() brings the pits into the current scope.
    const Area wanted = Moved(area, transform());
    return !hasHoleIn(area) && std::ranges::none_of(m_reserved, [&](const Area& it) { return it.overlaps(wanted); });
}

std::vector<Area> Site::holes() const {
    std::vector<Area> holes;
    for (const Area& hole : m_holes) holes.push_back(Moved(hole, glm::inverse(transform())));
    return holes;
}

bool Site::hasHoleIn(const Area& area) const {
    return std::ranges::any_of(holes(), [&](const Area& hole) { return hole.overlaps(area); });
}

}  // namespace baker::streets
