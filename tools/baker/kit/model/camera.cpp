/*
 * Renders triangles in software. Render() passes each triangle to a Rasteriser, which lights its
 * corners, clips it to the near plane, projects it and fills its pixels against a depth buffer.
 * All this happens at `samples` times the picture's size each way, and finish() averages it down,
 * which is what smooths the edges. Camera::frame() comes before that: it only moves the eye and
 * the target, and it reads the picture's shape and field of view, so those must be set first.
 */
#include "kit/model/camera.h"

#include <algorithm>

namespace baker {
namespace {

constexpr float NEAR_PLANE = 0.02f;
constexpr int FRAMING_ROUNDS = 8;  // perspective makes each correction slightly off, so it is repeated

/// A corner in the camera's space, lit.
struct Corner {
    vec3 position;
    Color color;
    vec2 uv;
};

// Twice the signed area of the triangle a, b, point: its sign tells the side of the line the point
// is on, and it is 0 on the line.
float Edge(vec2 a, vec2 b, vec2 point) { return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x); }

// Measured in picture heights: a field of view of 30 degrees gives 0.5 / tan(15°), about 1.87.
float FocalLength(const Camera& camera) { return 0.5f / std::tan(glm::radians(camera.fieldOfView / 2)); }

/// A warm key from the upper left, a cool rim from the right, and more fill from above than from below.
Color StudioLight(vec3 normal) {
    const auto facing = [&](vec3 toLight) { return std::max(0.0f, glm::dot(normal, Normalized(toLight))); };
    return Color(0.6f, 0.6f, 0.66f) * (1 + 0.15f * normal.y) +
           Color(0.62f, 0.57f, 0.48f) * facing({-0.5f, 0.7f, -0.6f}) +
           Color(0.2f, 0.26f, 0.36f) * facing({0.9f, 0.2f, 0.3f});
}

Color Sample(const Image& texture, vec2 uv) {
    // Texel centres lie at halves, hence the 0.5: on a texture 2 wide, u = 0.5 becomes 0.5,
    // halfway between texels 0 and 1. Past the border at() repeats the edge, so textures do not
    // tile.
    const vec2 texel = uv * vec2(texture.width(), texture.height()) - 0.5f, t = glm::fract(texel);
    const int x = int(std::floor(texel.x)), y = int(std::floor(texel.y));
    return Mix(Mix(texture.at(x, y), texture.at(x + 1, y), t.x),
               Mix(texture.at(x, y + 1), texture.at(x + 1, y + 1), t.x), t.y);
}

// Projection divides by z, so what lies nearer than the plane must go first. One corner in front
// leaves a triangle, two leave four corners, none leaves nothing.
std::vector<Corner> ClipToNearPlane(const std::array<Corner, 3>& corners) {
    std::vector<Corner> kept;
    for (int i = 0; i < 3; ++i) {
        const Corner &from = corners[i], &to = corners[(i + 1) % 3];
        if (from.position.z >= NEAR_PLANE) kept.push_back(from);
        // Both ends on one side means no crossing; it also keeps the division below from meeting
        // equal depths.
        if ((from.position.z >= NEAR_PLANE) == (to.position.z >= NEAR_PLANE)) continue;
        const float t = (NEAR_PLANE - from.position.z) / (to.position.z - from.position.z);
        kept.push_back(
            {glm::mix(from.position, to.position, t), Mix(from.color, to.color, t), glm::mix(from.uv, to.uv, t)});
    }
    return kept;
}

class Rasteriser {
public:
    explicit Rasteriser(const Camera& camera)
        : m_camera(camera),
          m_toView(glm::inverse(LookRotation(camera.target - camera.eye))),
          m_size(camera.width * camera.samples, camera.height * camera.samples),
          m_image(m_size.x, m_size.y, camera.background),
          m_depths(size_t(m_size.x * m_size.y), 1e30f) {}

    void draw(const Triangle& triangle, const Material& material) {
        std::array<Corner, 3> corners;
        std::ranges::transform(triangle.corners, corners.begin(), [&](const Vertex& vertex) {
            const bool isLit = material.lit && !vertex.paint.glows;
            // The normal is turned into the camera's space, so the lights move with the camera and
            // not with the mesh.
            const Color light = isLit ? StudioLight(m_toView * vertex.normal) : Color();
            return Corner{m_toView * (vertex.position - m_camera.eye), vertex.paint.color * light, vertex.paint.uv};
        });
        const std::vector<Corner> kept = ClipToNearPlane(corners);
        // A fan around the first corner: four corners make two triangles, and an empty list makes
        // none.
        for (size_t i = 2; i < kept.size(); ++i) fill(kept[0], kept[i - 1], kept[i], material);
    }

    Image finish() const { return m_image.shrunk(m_camera.samples); }

private:
    vec2 project(vec3 point) const {
        // Both axes scale by the height, which keeps pixels square in a picture of any shape. y is
        // negated because rows count downwards.
        return vec2(m_size) / 2.0f + vec2(point.x, -point.y) * (FocalLength(m_camera) * float(m_size.y) / point.z);
    }

    void fill(const Corner& a, const Corner& b, const Corner& c, const Material& material) {
        const vec2 p = project(a.position), q = project(b.position), r = project(c.position);
        const float area = Edge(p, q, r);
        // A negative area means the triangle is seen from behind. Dividing by it below makes the
        // shares positive again, so two-sided materials need no other care.
        if (area == 0 || (area < 0 && !material.twoSided)) return;
        // The limits go one past the picture on purpose: a triangle wholly to its left gets low 0
        // and high -1, and the loop does not run.
        const glm::ivec2 low = glm::clamp(glm::min(p, glm::min(q, r)), vec2(0), vec2(m_size));
        const glm::ivec2 high = glm::clamp(glm::max(p, glm::max(q, r)), vec2(-1), vec2(m_size - 1));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const vec2 pixel = vec2(x, y) + 0.5f;
                vec3 share = vec3(Edge(q, r, pixel), Edge(r, p, pixel), Edge(p, q, pixel)) / area;
                if (share.x < 0 || share.y < 0 || share.z < 0) continue;
                // Attributes are linear on the screen only after division by z. Halfway between
                // depths 1 and 3, the shares 0.5 and 0.5 become 0.5 and 0.167, the depth is 1 /
                // 0.667 = 1.5, and the final shares are 0.75 and 0.25.
                share /= vec3(a.position.z, b.position.z, c.position.z);
                const float depth = 1 / (share.x + share.y + share.z);
                if (depth >= m_depths[y * m_size.x + x]) continue;
                share *= depth;
                Color color = (a.color * share.x + b.color * share.y + c.color * share.z)
                                  .withAlpha(glm::dot(share, vec3(a.color.a, b.color.a, c.color.a)));
                if (material.texture)
                    color = color * Sample(*material.texture, a.uv * share.x + b.uv * share.y + c.uv * share.z);
                plot(x, y, depth, color, material.blend);
            }
        }
    }

    void plot(int x, int y, float depth, Color color, Material::Blend blend) {
        const vec2 range = m_camera.fogRange;
        // With a range of 10 to 30, a depth of 15 gives 0.25. The comparison also avoids dividing
        // by zero when both ends are equal.
        const float haze = range.y > range.x ? std::clamp((depth - range.x) / (range.y - range.x), 0.0f, 1.0f) : 0;
        const Color fogged = Mix(color, m_camera.fog, haze).withAlpha(color.a);
        if (blend == Material::Blend::Additive) {
            // Added light fades out in the fog instead of taking its colour, which would brighten
            // the haze behind it.
            m_image.set(x, y, m_image.at(x, y) + color * (color.a * (1 - haze)));
        } else if (blend == Material::Blend::Alpha) {
            // No depth is stored here, so translucent surfaces do not hide each other; they blend
            // in the order of the mesh.
            m_image.set(x, y, Over(fogged, m_image.at(x, y)));
        } else if (blend == Material::Blend::Opaque || color.a >= 0.5f) {
            m_image.set(x, y, fogged.withAlpha(1));
            m_depths[y * m_size.x + x] = depth;
        }
    }

    Camera m_camera;
    quat m_toView;
    glm::ivec2 m_size;
    Image m_image;
    std::vector<float> m_depths;
};

}  // namespace

Camera& Camera::frame(const Mesh& mesh, vec3 from, float margin) {
    const Bounds bounds = mesh.bounds();
    const quat view = LookRotation(-from);
    const vec2 room = vec2(float(width) / float(height), 1) * (1 - 2 * margin) / FocalLength(*this);
    // A generous start, so that every corner lies in front of the eye: at the default settings it
    // is over four times the diagonal of the bounds, and no corner is farther than half of that
    // diagonal from the centre.
    float distance = 2 * glm::length(bounds.size()) / std::min(room.x, room.y);
    target = bounds.center();
    for (int round = 0; round < FRAMING_ROUNDS; ++round) {
        Bounds seen;
        for (const Triangle& triangle : mesh.triangles) {
            for (const Vertex& corner : triangle.corners) {
                const vec3 point = glm::inverse(view) * (corner.position - target);
                seen.include(vec3(vec2(point) / (point.z + distance), 0));
            }
        }
        // `seen` holds offsets divided by depth, so multiplying by the distance turns its centre
        // back into a shift at the target's depth.
        target += view * seen.center() * distance;
        // A mesh that looks twice as large as the room doubles the distance. The tighter axis
        // decides, so both fit.
        distance *= std::max(seen.size().x / room.x, seen.size().y / room.y);
    }
    eye = target + Normalized(from) * distance;
    return *this;
}

Image Render(const Mesh& mesh, const Camera& camera) {
    Rasteriser rasteriser(camera);
    // Solid surfaces go first to fill the depth buffer that the translucent ones are tested
    // against. The split relies on the order of the Blend values: Alpha and whatever follows it
    // wait for the second pass.
    for (const bool translucent : {false, true}) {
        for (const Triangle& triangle : mesh.triangles) {
            const Material& material = mesh.materials[triangle.material];
            if ((material.blend >= Material::Blend::Alpha) == translucent) rasteriser.draw(triangle, material);
        }
    }
    return rasteriser.finish();
}

}  // namespace baker
