/*
 * Keeps a list of flat-shaded triangles and the state that new ones take on. A shape's faces pass
 * through addFace, which moves them into mesh space and sets winding and normal, then through
 * addFan, by way of addCells if quads are to be cut up. Whole meshes are transformed in add
 * instead. Transforms nest through Scope objects, while warp, dropUnseenFrom and bounds work in
 * mesh space, whatever scope is current.
 */
#include "kit/model/mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace baker {
namespace {

constexpr float MIN_AREA = 1e-9f;  // below this a triangle is the collapsed tip of a cone or sphere

// Points to the front and is twice the triangle's area long, so sums of it weigh triangles by
// size.
vec3 AreaNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

// Normal, glow and binding come from `from` unblended.
Vertex Between(Vertex from, const Vertex& to, float t) {
    from.position = glm::mix(from.position, to.position, t);
    from.paint.color = Mix(from.paint.color, to.paint.color, t);
    from.paint.uv += (to.paint.uv - from.paint.uv) * t;
    return from;
}

}  // namespace

Paint Paint::operator*(float brightness) const {
    Paint shade = *this;
    shade.color = color * brightness;
    return shade;
}

Paint Glowing(Paint paint) {
    paint.glows = true;
    return paint;
}

// The step is multiplied on the right, so it acts in the space of the enclosing scope. Scopes have
// to end in reverse order, as each puts back the transform it found.
Mesh::Scope::Scope(Mesh& mesh, const mat4& step) : m_mesh(mesh), m_before(mesh.m_transform) {
    mesh.m_transform *= step;
}

Mesh& Mesh::paint(Paint paint) {
    m_paint = paint;
    return *this;
}

Mesh& Mesh::material(const Material& material) {
    m_material = materialIndex(material);
    return *this;
}

Mesh& Mesh::bind(Binding binding) {
    m_binding = binding;
    return *this;
}

Mesh& Mesh::detail(float cellSize) {
    m_cellSize = cellSize;
    return *this;
}

Mesh::Scope Mesh::at(vec3 position, vec3 degrees, vec3 scale) {
    return at(Transform{position, Euler(degrees), scale}.matrix());
}

Mesh& Mesh::mirrored(const std::function<void(int)>& build) {
    for (const int side : {1, -1}) {
        const Scope mirror = at(vec3(0), vec3(0), {side, 1, 1});
        // Paint, material and binding set in the first pass are still current in the second.
        build(side);
    }
    return *this;
}

Mesh& Mesh::add(const Mesh& other) {
    // The inverse transpose keeps normals square to their faces under uneven scale.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(m_transform));
    const bool isMirrored = glm::determinant(m_transform) < 0;
    for (Triangle triangle : other.triangles) {
        for (Vertex& corner : triangle.corners) {
            corner.position = Apply(m_transform, corner.position);
            corner.normal = Normalized(normalMatrix * corner.normal);
        }
        if (isMirrored) std::swap(triangle.corners[1], triangle.corners[2]);
        triangle.material = materialIndex(other.materials[triangle.material]);
        triangles.push_back(triangle);
    }
    for (const Lamp& light : other.lamps) lamp(light.position, light.color, light.range);
    return *this;
}

Mesh& Mesh::add(const Mesh& other, vec3 position, vec3 degrees, vec3 scale) {
    const Scope place = at(position, degrees, scale);
    return add(other);
}

Mesh& Mesh::lamp(vec3 position, Color color, float range) {
    lamps.push_back({Apply(m_transform, position), color, range});
    return *this;
}

// `move` should depend on the position alone: a shared corner is moved once for each triangle, and
// the copies would otherwise come apart.
Mesh& Mesh::warp(const std::function<vec3(vec3)>& move) {
    for (Triangle& triangle : triangles) {
        auto& [a, b, c] = triangle.corners;
        for (Vertex& corner : triangle.corners) corner.position = move(corner.position);
        a.normal = b.normal = c.normal = Normalized(AreaNormal(a, b, c));
    }
    std::erase_if(triangles, [](const Triangle& triangle) { return triangle.corners[0].normal == vec3(0); });
    return *this;
}

Mesh& Mesh::dropUnseenFrom(const std::vector<Bounds>& eyes) {
    std::erase_if(triangles, [&](const Triangle& triangle) {
        const auto& [a, b, c] = triangle.corners;
        const vec3 normal = AreaNormal(a, b, c);
        const vec3 corner = a.position;
        const auto seen = [&](const Bounds& box) {
            // The box corner farthest along the normal. If even that is not in front of the
            // triangle, no point of the box is: a face looking up at height 3 is unseen from eyes
            // no higher than 2, as 2 - 3 < 0.
            const vec3 bestEye = glm::mix(box.low, box.high, glm::greaterThan(normal, vec3(0)));
            return glm::dot(normal, bestEye - corner) > 0;
        };
        return !materials[triangle.material].twoSided && std::ranges::none_of(eyes, seen);
    });
    return *this;
}

Bounds Mesh::bounds() const {
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& corner : triangle.corners) bounds.include(corner.position);
    }
    return bounds;
}

// The name alone identifies a material: the first one added under it stays, and the other fields
// of a later one are ignored.
int Mesh::materialIndex(const Material& material) {
    const size_t index = std::ranges::find(materials, material.name, &Material::name) - materials.begin();
    if (index == materials.size()) materials.push_back(material);
    return int(index);
}

void Mesh::addFace(Ring corners) {
    for (Vertex& corner : corners) corner.position = Apply(m_transform, corner.position);
    // A mirroring transform turns the winding over; reversing all but the first corner restores
    // it.
    if (glm::determinant(m_transform) < 0) std::reverse(corners.begin() + 1, corners.end());

    vec3 normal(0);
    for (size_t i = 2; i < corners.size(); ++i) normal += AreaNormal(corners[0], corners[i - 1], corners[i]);
    for (Vertex& corner : corners) corner.normal = Normalized(normal);

    if (corners.size() == 4 && m_cellSize > 0) {
        addCells(corners);
    } else {
        addFan(corners);
    }
}

void Mesh::addCells(const Ring& quad) {
    const auto cellsTo = [&](const Vertex& corner) {
        return std::max(1.0f, std::round(glm::distance(quad[0].position, corner.position) / m_cellSize));
    };
    // With cells of 0.5 an edge of 1.8 gives round(3.6) = 4 columns. Both counts come from the
    // sides that meet at the first corner.
    const float columns = cellsTo(quad[1]), rows = cellsTo(quad[3]);
    const auto point = [&](float column, float row) {
        return Between(Between(quad[0], quad[1], column / columns), Between(quad[3], quad[2], column / columns),
                       row / rows);
    };
    for (float row = 0; row < rows; ++row) {
        for (float column = 0; column < columns; ++column) {
            addFan({point(column, row), point(column + 1, row), point(column + 1, row + 1), point(column, row + 1)});
        }
    }
}

void Mesh::addFan(const Ring& corners) {
    for (size_t i = 2; i < corners.size(); ++i) {
        // Where a quad narrows to a tip, one of its two triangles collapses and is left out here.
        if (corners[0].normal == vec3(0) || glm::length(AreaNormal(corners[0], corners[i - 1], corners[i])) < MIN_AREA)
            continue;
        triangles.push_back({{corners[0], corners[i - 1], corners[i]}, m_material});
    }
}

}  // namespace baker
