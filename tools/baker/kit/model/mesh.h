#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/image/atlas.h"
#include "kit/model/space.h"

namespace baker {

/// What a surface is coloured with: a vertex colour, times the material's texture at one spot (a palette's swatch).
struct Paint {
    Color color;
    vec2 uv = vec2(0);
    bool glows = false;  // baked light leaves it as it is

    Paint() = default;
    Paint(uint32_t rgb) : color(rgb) {}
    Paint(Color vertexColor, vec2 swatch = vec2(0)) : color(vertexColor), uv(swatch) {}

    /// Darker or lighter.
    Paint operator*(float brightness) const;
};

Paint Glowing(Paint paint);

/// The game draws with the material resource called `name`, if there is one. The other fields describe that material
/// to other glTF tools and to the baker's own renderer.
struct Material {
    enum class Blend { Opaque, Cutout, Alpha, Additive };

    std::string name = "VertexColor";
    std::shared_ptr<const Image> texture;
    bool lit = true;  // false once light is baked in
    Blend blend = Blend::Opaque;
    bool twoSided = false;
};

/// The bones (node numbers) that carry a vertex of a skinned mesh.
struct Binding {
    int bone = 0;
    int other = bone;
    float share = 0;  // of `other`
};

struct Vertex {
    vec3 position;
    vec3 normal;
    Paint paint;
    Binding binding;
};

/// Its front is where the corners run clockwise, which is where cross(b - a, c - a) points.
struct Triangle {
    std::array<Vertex, 3> corners;
    int material = 0;
};

struct Lamp {
    vec3 position;
    Color color;  // may exceed 1
    float range = 8;
};

/// Faces to leave out of a shape. Front is +z.
enum Faces { NO_FACE = 0, LEFT = 1, RIGHT = 2, BOTTOM = 4, TOP = 8, BACK = 16, FRONT = 32 };
constexpr Faces operator|(Faces a, Faces b) { return Faces(int(a) | int(b)); }

/// A closed outline, running from +x towards +y.
using Outline = std::vector<vec2>;
/// A regular polygon of diameter 1 with a flat side at the bottom.
Outline Round(int sides);
/// A square of side 1 with this much cut off each corner.
Outline Square(float cut = 0);

/// One cross-section of a loft. Paint and binding hold from here on.
struct Section {
    vec3 center;
    vec2 size;
    std::optional<Paint> paint;
    std::optional<Binding> binding;
};

/// Flat-shaded triangles and the shapes that add them. A shape takes the current paint, material, binding and
/// transform:
///
///     mesh.paint(0x8a4b32).box({0, 1, 0}, {2, 2, 2}, BOTTOM);
///     const auto roof = mesh.at({0, 2, 0}, {0, 45, 0});  // until `roof` goes out of scope
class Mesh {
public:
    /// Puts the mesh's transform back when it goes.
    class [[nodiscard]] Scope {
    public:
        Scope(Mesh& mesh, const mat4& step);
        Scope(const Scope&) = delete;
        ~Scope() { m_mesh.m_transform = m_before; }

    private:
        Mesh& m_mesh;
        mat4 m_before;
    };

    explicit Mesh(Material material = {}) : materials{std::move(material)} {}

    Mesh& paint(Paint paint);
    Mesh& material(const Material& material);
    Mesh& bind(Binding binding);
    /// Quads are cut into cells of about this size, to give baked light somewhere to land. 0 leaves them whole.
    Mesh& detail(float cellSize);
    Scope at(vec3 position, vec3 degrees = vec3(0), vec3 scale = vec3(1));
    Scope at(const mat4& transform) { return Scope(*this, transform); }
    /// Builds twice: as written (side +1), then mirrored in x (side -1).
    Mesh& mirrored(const std::function<void(int side)>& build);

    /// Convex, and clockwise seen from its front.
    Mesh& polygon(const std::vector<vec3>& corners);
    /// The same with a paint for each corner.
    Mesh& gradient(const std::vector<std::pair<vec3, Paint>>& corners);
    /// Level and facing up; `size` is x by z.
    Mesh& floor(vec3 center, vec2 size);
    /// Upright and facing -z, so that it is seen looking along +z.
    Mesh& panel(vec3 center, vec2 size);
    /// A panel that shows a part of the material's texture.
    Mesh& picture(vec3 center, vec2 size, UvRect uv);

    Mesh& box(vec3 center, vec3 size, Faces skip = NO_FACE);
    /// A box by two opposite corners.
    Mesh& block(vec3 corner, vec3 opposite, Faces skip = NO_FACE);
    Mesh& bevelBox(vec3 center, vec3 size, float bevel, Faces skip = NO_FACE);
    /// A box whose top differs from its bottom in place and size (x by z).
    Mesh& taper(vec3 bottom, vec2 bottomSize, vec3 top, vec2 topSize, Faces skip = NO_FACE);
    /// A square bar between two points.
    Mesh& beam(vec3 from, vec3 to, vec2 size);
    /// Here and below BOTTOM is the cap at the start and TOP the one at the end.
    Mesh& cylinder(vec3 from, vec3 to, float radius, int sides = 8, Faces skip = NO_FACE);
    Mesh& cone(vec3 from, vec3 to, float fromRadius, float toRadius, int sides = 8, Faces skip = NO_FACE);
    Mesh& tube(const std::vector<vec3>& path, float radius, int sides = 6, Faces skip = NO_FACE);
    Mesh& sphere(vec3 center, vec3 radii, int sides = 8, int bands = 5);
    /// Turns (radius, height) points, given from the bottom up, around the y axis through `base`. No caps.
    Mesh& lathe(vec3 base, const std::vector<vec2>& profile, int sides = 8);
    /// Any simple outline in x and y, made solid from z = `back` to z = `front`.
    Mesh& extrude(Outline outline, float back, float front, float bevel = 0, Faces skip = NO_FACE);
    /// Joins level sections of one outline (its y lies along z), from the bottom up or from the top down.
    Mesh& loft(const Outline& outline, const std::vector<Section>& sections, Faces skip = NO_FACE);

    /// Another mesh with its own paints, materials, bindings and lamps, placed by the current transform.
    Mesh& add(const Mesh& other);
    Mesh& add(const Mesh& other, vec3 position, vec3 degrees = vec3(0), vec3 scale = vec3(1));
    /// A light for `BakeLight`.
    Mesh& lamp(vec3 position, Color color, float range);

    /// Moves every vertex: to crumple, bend or roughen what is built so far.
    Mesh& warp(const std::function<vec3(vec3)>& move);
    /// Drops the triangles that face away from every point of the space that the camera stays in.
    Mesh& dropUnseenFrom(const Bounds& eyes) { return dropUnseenFrom(std::vector{eyes}); }
    /// The same for a camera that may be in any of these boxes.
    Mesh& dropUnseenFrom(const std::vector<Bounds>& eyes);
    Bounds bounds() const;
    /// From the current scope to the mesh's own space.
    const mat4& transform() const { return m_transform; }

    std::vector<Triangle> triangles;
    std::vector<Material> materials;
    std::vector<Lamp> lamps;

private:
    using Ring = std::vector<Vertex>;

    Vertex vertex(vec3 position) const { return {position, vec3(0), m_paint, m_binding}; }
    Ring ring(const Outline& outline, vec3 center, vec3 xAxis, vec3 yAxis) const;
    int materialIndex(const Material& material);
    void addFace(Ring corners);
    void addCells(const Ring& quad);
    void addFan(const Ring& corners);
    /// The rings run so that cross(second - first, along the rings) points outwards.
    void join(const std::vector<Ring>& rings, Faces skip);

    mat4 m_transform = mat4(1);
    Paint m_paint;
    Binding m_binding;
    int m_material = 0;
    float m_cellSize = 0;
};

}  // namespace baker
