/*
 * Builds shapes from rings, which are outlines laid into space along two axes. Solids connect
 * their rings band by band and close them with caps; flat shapes are a single face. Everything
 * ends in addFace, which applies the transform and works out the normal, so here the order of the
 * corners decides which side is the front. addFace fans its corners and needs them convex, which
 * is why extrude triangulates its caps itself.
 */
#include <algorithm>
#include <numeric>

#include "kit/model/mesh.h"

namespace baker {
namespace {

constexpr vec3 X_AXIS = {1, 0, 0}, Y_AXIS = {0, 1, 0}, Z_AXIS = {0, 0, 1};

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

// Positive when the outline runs from +x towards +y.
float SignedArea(const Outline& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area / 2;
}

// The outline must run from +x towards +y, or it grows instead, and no two neighbouring points may
// coincide, as an edge without length has no direction.
Outline Inset(const Outline& outline, float distance) {
    constexpr float MIN_MITRE = 0.4f;  // keeps a sharp corner from shooting through the shape
    const size_t count = outline.size();
    Outline inset;
    for (size_t i = 0; i < count; ++i) {
        const vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        // The sum of both inward normals over 1 + dot is the mitre. For the corner (0.5, 0.5) of a
        // unit square and a distance of 0.1 that is (-1, -1) * 0.1 / 1, which lands on (0.4, 0.4).
        inset.push_back(outline[i] +
                        vec2(-in.y - out.y, in.x + out.x) * distance / std::max(MIN_MITRE, 1 + glm::dot(in, out)));
    }
    return inset;
}

/// Cuts a simple outline into triangles by clipping its ears.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<int, 3>& corner) {
        const vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // A corner can go if it does not bend inwards and no other point lies in its triangle.
        // Points that coincide with the triangle's own corners do not count against it.
        return Cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](int other) {
                   const vec2 p = outline[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // If nothing passes the test, the search stops at the last corner and cuts that, so each
        // pass removes a point and the loop ends.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + long(ear));
    }
    return triangles;
}

/// A rectangle of this size with its corners cut, as eight points even where the cut is nothing.
Outline Chamfered(vec2 size, float cut) {
    const vec2 outer = size / 2.0f, inner = outer - cut;
    return {{outer.x, inner.y},   {inner.x, outer.y},   {-inner.x, outer.y}, {-outer.x, inner.y},
            {-outer.x, -inner.y}, {-inner.x, -outer.y}, {inner.x, -outer.y}, {outer.x, -inner.y}};
}

}  // namespace

Outline Round(int sides) {
    Outline outline;
    // The half step puts the first and last corner evenly on both sides of straight down: four
    // sides start at -45 degrees.
    for (int i = 0; i < sides; ++i) outline.push_back(OnCircle(-90 + (float(i) + 0.5f) * 360 / float(sides)) / 2.0f);
    return outline;
}

Outline Square(float cut) {
    // taper and picture rely on this order of the four corners.
    return cut > 0 ? Chamfered(vec2(1), cut) : Outline{{0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}, {0.5, -0.5}};
}

// The points stay in the current scope's space, since addFace applies the transform. For an
// outline from +x towards +y the front is where cross(xAxis, yAxis) points.
Mesh::Ring Mesh::ring(const Outline& outline, vec3 center, vec3 xAxis, vec3 yAxis) const {
    Ring corners;
    for (const vec2& point : outline) corners.push_back(vertex(center + xAxis * point.x + yAxis * point.y));
    return corners;
}

// All rings need the same number of points, as point i of one is joined to point i of the next. Of
// `skip` only BOTTOM and TOP matter here.
void Mesh::join(const std::vector<Ring>& rings, Faces skip) {
    for (size_t band = 1; band < rings.size(); ++band) {
        const Ring &from = rings[band - 1], &to = rings[band];
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t next = (i + 1) % from.size();
            Ring quad = {from[i], from[next], to[next], to[i]};
            // A band takes the paint of the ring it starts from, so colours change sharply at a
            // ring. Bindings stay with their corners.
            for (Vertex& corner : quad) corner.paint = from[i].paint;
            addFace(quad);
        }
    }
    if (!(skip & BOTTOM)) addFace(Ring(rings.front().rbegin(), rings.front().rend()));
    if (!(skip & TOP)) addFace(rings.back());
}

Mesh& Mesh::polygon(const std::vector<vec3>& corners) {
    Ring face;
    for (const vec3& corner : corners) face.push_back(vertex(corner));
    addFace(face);
    return *this;
}

Mesh& Mesh::gradient(const std::vector<std::pair<vec3, Paint>>& corners) {
    Ring face;
    for (const auto& [position, paint] : corners) face.push_back({position, vec3(0), paint, m_binding});
    addFace(face);
    return *this;
}

Mesh& Mesh::floor(vec3 center, vec2 size) {
    addFace(ring(Square(), center, X_AXIS * size.x, Z_AXIS * -size.y));
    return *this;
}

Mesh& Mesh::panel(vec3 center, vec2 size) {
    addFace(ring(Square(), center, X_AXIS * size.x, Y_AXIS * -size.y));
    return *this;
}

Mesh& Mesh::picture(vec3 center, vec2 size, UvRect uv) {
    Ring face = ring(Square(), center, X_AXIS * size.x, Y_AXIS * -size.y);
    // With y negated the corners run bottom right, bottom left, top left, top right.
    const vec2 uvs[] = {{uv.right, uv.bottom}, {uv.left, uv.bottom}, {uv.left, uv.top}, {uv.right, uv.top}};
    for (int i = 0; i < 4; ++i) face[i].paint.uv = uvs[i];
    addFace(face);
    return *this;
}

Mesh& Mesh::box(vec3 center, vec3 size, Faces skip) {
    const vec3 half = Y_AXIS * size.y / 2.0f;
    return taper(center - half, {size.x, size.z}, center + half, {size.x, size.z}, skip);
}

Mesh& Mesh::block(vec3 corner, vec3 opposite, Faces skip) {
    return box((corner + opposite) / 2.0f, glm::abs(opposite - corner), skip);
}

Mesh& Mesh::bevelBox(vec3 center, vec3 size, float bevel, Faces skip) {
    const vec2 plan = {size.x, size.z};
    const auto level = [&](float y, bool isCap) {
        // The cap's eight points coincide in pairs at its corners, so it can still be joined to
        // the chamfered level. addFan drops the triangles that collapse.
        const Outline outline = isCap ? Chamfered(plan - 2 * bevel, 0) : Chamfered(plan, bevel);
        return ring(outline, center + Y_AXIS * y, X_AXIS, -Z_AXIS);
    };
    const float half = size.y / 2;
    std::vector<Ring> rings;
    rings.push_back(level(-half, !(skip & BOTTOM)));
    // An end that is skipped gets no bevel: the walls run straight to it.
    if (!(skip & BOTTOM)) rings.push_back(level(bevel - half, false));
    if (!(skip & TOP)) rings.push_back(level(half - bevel, false));
    rings.push_back(level(half, !(skip & TOP)));
    join(rings, skip);
    return *this;
}

Mesh& Mesh::taper(vec3 bottom, vec2 bottomSize, vec3 top, vec2 topSize, Faces skip) {
    const Ring low = ring(Square(), bottom, X_AXIS * bottomSize.x, Z_AXIS * -bottomSize.y);
    const Ring high = ring(Square(), top, X_AXIS * topSize.x, Z_AXIS * -topSize.y);
    // Side i stands on the edge from corner i to the next; Square's first edge lies at -z here.
    constexpr Faces SIDES[] = {BACK, LEFT, FRONT, RIGHT};
    for (int i = 0; i < 4; ++i) {
        if (!(skip & SIDES[i])) addFace({low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i]});
    }
    if (!(skip & BOTTOM)) addFace(Ring(low.rbegin(), low.rend()));
    if (!(skip & TOP)) addFace(high);
    return *this;
}

Mesh& Mesh::beam(vec3 from, vec3 to, vec2 size) {
    const Scope along = at(Transform{(from + to) / 2.0f, LookRotation(to - from)}.matrix());
    return box(vec3(0), {size.x, size.y, glm::distance(from, to)});
}

Mesh& Mesh::cylinder(vec3 from, vec3 to, float radius, int sides, Faces skip) {
    return cone(from, to, radius, radius, sides, skip);
}

Mesh& Mesh::cone(vec3 from, vec3 to, float fromRadius, float toRadius, int sides, Faces skip) {
    const quat frame = LookRotation(to - from);
    // Doubled because Round has a radius of 0.5.
    const vec3 x = frame * X_AXIS * 2.0f, y = frame * Y_AXIS * 2.0f;
    const Outline outline = Round(sides);
    join({ring(outline, from, x * fromRadius, y * fromRadius), ring(outline, to, x * toRadius, y * toRadius)}, skip);
    return *this;
}

Mesh& Mesh::tube(const std::vector<vec3>& path, float radius, int sides, Faces skip) {
    std::vector<Ring> rings;
    vec3 up = Y_AXIS;  // carried along the path, so that the tube does not twist
    for (size_t i = 0; i < path.size(); ++i) {
        // The ring is set across the average of the directions before and after its point. At
        // either end one of them has no length, and the other decides.
        const vec3 in = Normalized(path[i] - path[i > 0 ? i - 1 : i]);
        const vec3 out = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        const quat frame = LookRotation(in + out, up);
        up = frame * Y_AXIS;
        rings.push_back(ring(Round(sides), path[i], frame * X_AXIS * (2 * radius), up * (2 * radius)));
    }
    join(rings, skip);
    return *this;
}

Mesh& Mesh::sphere(vec3 center, vec3 radii, int sides, int bands) {
    // The poles are written out, so that their radius is exactly zero. Five bands put rings at
    // -54, -18, 18 and 54 degrees between them.
    std::vector<vec2> profile = {{0, -1}};
    for (int i = 1; i < bands; ++i) profile.push_back(OnCircle(-90 + 180 * float(i) / float(bands)));
    profile.emplace_back(0, 1);
    const Scope shape = at(center, vec3(0), radii);
    return lathe(vec3(0), profile, sides);
}

// A profile given from the top down would turn the faces inwards.
Mesh& Mesh::lathe(vec3 base, const std::vector<vec2>& profile, int sides) {
    std::vector<Ring> rings;
    for (const vec2& point : profile) {
        rings.push_back(ring(Round(sides), base + Y_AXIS * point.y, X_AXIS * (2 * point.x), Z_AXIS * (-2 * point.x)));
    }
    join(rings, BOTTOM | TOP);
    return *this;
}

Mesh& Mesh::extrude(Outline outline, float back, float front, float bevel, Faces skip) {
    // Inset and Triangulate both expect this direction.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const Outline cap = bevel > 0 ? Inset(outline, bevel) : outline;
    const auto slice = [&](const Outline& shape, float z) { return ring(shape, Z_AXIS * z, X_AXIS, Y_AXIS); };
    const Ring rear = slice(cap, back), fore = slice(cap, front);
    // The caps are left to the loop below, as the outline need not be convex. Without a bevel the
    // first and last band have no height and vanish in addFan.
    join({rear, slice(outline, back + bevel), slice(outline, front - bevel), fore}, BOTTOM | TOP);
    for (const auto& [a, b, c] : Triangulate(cap)) {
        if (!(skip & BACK)) addFace({rear[a], rear[c], rear[b]});
        if (!(skip & FRONT)) addFace({fore[a], fore[b], fore[c]});
    }
    return *this;
}

Mesh& Mesh::loft(const Outline& outline, const std::vector<Section>& sections, Faces skip) {
    const bool rises = sections.back().center.y >= sections.front().center.y;
    std::vector<Ring> rings;
    for (const Section& section : sections) {
        // A section without a paint or binding keeps the one before it, and the last ones set stay
        // current after the loft. The final section's paint can show only on the end cap.
        m_paint = section.paint.value_or(m_paint);
        m_binding = section.binding.value_or(m_binding);
        rings.push_back(ring(outline, section.center, X_AXIS * section.size.x, Z_AXIS * section.size.y));
        // As laid out, the rings face down, which suits sections that descend. For rising ones
        // each ring is reversed, so they still match point for point.
        if (rises) std::ranges::reverse(rings.back());
    }
    join(rings, skip);
    return *this;
}

}  // namespace baker
