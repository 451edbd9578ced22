#pragma once

#include "kit/model/mesh.h"

namespace baker {

/// The light of a place, but for its lamps. As it stands it is even and white: baking it adds only occlusion.
struct Lighting {
    Color sky = 0xffffff;  // on what faces up
    Color ground = sky;    // on what faces down
    Color sun = 0x000000;
    vec3 toSun = {0.4f, 0.8f, -0.45f};
    bool sunShadows = false;
    bool lampShadows = false;
    float occlusion = 0.6f;       // how much of the sky's light a fully enclosed corner loses
    float occlusionReach = 1.5f;  // metres
};

/// Multiplies the vertex colours by the light that reaches them from sky, sun and the mesh's lamps. `surroundings`
/// (the ground under a prop, the next piece of street) adds its shade and its lamps but is not changed.
void BakeLight(Mesh& mesh, const Lighting& lighting, const Mesh& surroundings = Mesh());

}  // namespace baker
