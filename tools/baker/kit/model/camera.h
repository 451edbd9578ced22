#pragma once

#include "kit/model/mesh.h"

namespace baker {

/// How a picture of a mesh is taken.
struct Camera {
    int width = 256;
    int height = 256;
    vec3 eye = {0, 1, -4};
    vec3 target = {0, 1, 0};
    float fieldOfView = 30;  // vertical
    Color background = TRANSPARENT;
    Color fog = 0x000000;
    vec2 fogRange = vec2(0);  // where it starts and where it is full; none while they are equal
    int samples = 3;          // each way, for each pixel

    /// Looks from this direction (as seen from the mesh) and fills the picture but for `margin`, a share of its size.
    Camera& frame(const Mesh& mesh, vec3 from, float margin = 0.06f);
};

/// Draws a mesh without a GPU. Materials that are `lit` get studio light, the others show their colours as they are.
Image Render(const Mesh& mesh, const Camera& camera);

}  // namespace baker
