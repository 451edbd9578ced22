/*
 * Draws flat shapes around the origin in handy units, scales and moves them into place, and lays
 * them on meshes as thin painted details. Scaling comes before the shift, so a shape's size never
 * moves its centre.
 */
#include "recipes/cast/studio/detailing.h"

#include "kit/model/light.h"

namespace baker::cast {
namespace {

Outline Placed(Outline outline, vec2 center, vec2 size) {
    for (vec2& point : outline) point = center + point * size;
    return outline;
}

}  // namespace

Outline Oval(vec2 center, vec2 size, int sides) { return Placed(Round(sides), center, size); }

Outline Oblong(vec2 center, vec2 size) { return Placed(Square(), center, size); }

Outline Star(vec2 center, float radius, int points) {
    Outline star;
    // Even corners lie at the full radius and odd ones at 0.45 of it. Five points give ten
    // corners, 36 degrees apart, starting at 90 degrees.
    for (int i = 0; i < 2 * points; ++i) star.push_back(OnCircle(90 + 180.0f * i / points) * (i % 2 ? 0.45f : 1));
    return Placed(star, center, vec2(radius));
}

Outline Heart(vec2 center, float size) {
    // The points run from -5 to 5 across, so dividing by 10 makes size the full width.
    return Placed(
        {{0, -5}, {5, 0.5}, {5, 3}, {3.5, 4.5}, {1.5, 4.5}, {0, 2.8}, {-1.5, 4.5}, {-3.5, 4.5}, {-5, 3}, {-5, 0.5}},
        center, vec2(size / 10));
}

Outline Plus(vec2 center, float size) {
    return Placed(
        {{1, 1}, {1, 3}, {-1, 3}, {-1, 1}, {-3, 1}, {-3, -1}, {-1, -1}, {-1, -3}, {1, -3}, {1, -1}, {3, -1}, {3, 1}},
        center, vec2(size / 6));
}

Outline Bolt(vec2 center, float size) {
    return Placed({{1.8, 5}, {-3, -0.9}, {-0.4, -0.9}, {-1.8, -5}, {3, 0.9}, {0.4, 0.9}}, center, vec2(size / 10));
}

void Patch(Mesh& mesh, Paint paint, const Outline& outline, float z) {
    // Both depths are z, so the sheet has no thickness, and the mask names the side to leave out.
    mesh.paint(paint).extrude(outline, z, z, 0, z > 0 ? BACK : FRONT);
}

Mesh Shaded(Mesh mesh, float reach) {
    BakeLight(mesh, {.occlusion = 0.4f, .occlusionReach = reach});
    return mesh;
}

}  // namespace baker::cast
