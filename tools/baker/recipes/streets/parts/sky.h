#pragma once

#include "kit/model/dice.h"
#include "kit/model/mesh.h"

namespace baker::streets {

/// Paints a sky from the back to the front: what is added later covers what is there. Places are a bearing and an
/// elevation in degrees. The street fades into the fog's colour up to about 12 degrees, so keep close to that there.
class Sky {
public:
    struct Band {
        float elevation;
        Color color;
    };

    /// The dome, in `fog` up to the horizon and from there through `bands`, which ascend to 90 degrees.
    Sky(Color fog, std::vector<Band> bands);

    Sky& stars(int count);
    /// The sun or the moon in its halo.
    Sky& disc(vec2 place, float radius, Color color, float haloRadius);
    Sky& clouds(int count, float lowest, float highest, Color color);
    /// Towers all round that rise out of the fog; windows are left out when they are black.
    Sky& skyline(float lowest, float highest, Color color, Color windows = 0x000000);
    /// Hills or tree tops all round, with so many peaks.
    Sky& ridge(float lowest, float highest, Color color, int peaks);

    /// Any convex shape, its corners at (bearing, elevation).
    Sky& shape(const std::vector<std::pair<vec2, Color>>& corners);
    Color colorAt(float elevation) const;
    const Mesh& mesh() const { return m_mesh; }

private:
    void patch(vec2 low, vec2 high, Color bottom, Color top);

    std::vector<Band> m_bands;
    Mesh m_mesh{{.name = "Materials/Sky", .lit = false, .twoSided = true}};
    Dice m_dice{7};
};

}  // namespace baker::streets
