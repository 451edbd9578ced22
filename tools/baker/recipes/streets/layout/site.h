#pragma once

#include <string>
#include <vector>

#include "kit/model/dice.h"
#include "kit/model/mesh.h"

namespace baker::streets {

/// Solid scenery, which gets light baked in and is what a site starts with; and light added to the picture.
inline const Material SCENERY{.name = "Materials/Scenery", .lit = false};
inline const Material LIGHT{
    .name = "Materials/Additive", .lit = false, .blend = Material::Blend::Additive, .twoSided = true};

/// Markings lie this far above what they are painted on, which is still under the figures' shadows.
inline constexpr float PAINT_HEIGHT = 0.012f;

/// A rectangle on the ground, as x and z.
struct Area {
    vec2 low;
    vec2 high;

    static Area Around(vec2 center, vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    vec2 center() const { return (low + high) / 2.0f; }
    vec2 size() const { return high - low; }
    /// Touching is not overlapping.
    bool overlaps(const Area& other) const;
    /// The area as a few rectangles that leave the holes open.
    std::vector<Area> without(const std::vector<Area>& holes) const;
};

/// A piece of street while it is being dressed: a mesh that also knows where the pits are, and takes what is not mesh.
/// All places are in the current scope, like the shapes'.
class Site : public Mesh {
public:
    struct Effect {
        std::string path;
        vec3 position;
    };

    struct Halo {
        vec3 position;
        Color color;
        float size;
    };

    Site(uint32_t seed, std::vector<Area> holes) : Mesh(SCENERY), dice(seed), m_holes(std::move(holes)) {}

    /// Level ground with the pits left open, in cells that take baked light and differ in shade by up to `mottle`.
    Site& pave(const Area& area, float height, Color color, float cellSize = 1.5f, float mottle = 0);
    /// A marking on the road, cut off at the pits.
    Site& mark(const Area& area, Color color) { return pave(area, PAINT_HEIGHT, color, 2); }
    /// A copy of a template, such as "Effects/Street/fire".
    Site& effect(std::string path, vec3 position);
    /// A soft glow that always faces the camera.
    Site& halo(vec3 position, Color color, float size);

    /// Asks the dressing that is drawn later to put nothing there.
    Site& reserve(const Area& area);
    /// Neither reserved nor over a pit.
    bool isFree(const Area& area) const;
    std::vector<Area> holes() const;
    bool hasHoleIn(const Area& area) const;

    Dice dice;
    /// This is only seen from afar, down a side street: leave out what is small.
    bool distant = false;
    std::vector<Effect> effects;
    std::vector<Halo> halos;

private:
    std::vector<Area> m_holes;
    std::vector<Area> m_reserved;
};

}  // namespace baker::streets
