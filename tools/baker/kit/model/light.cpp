/*
 * Bakes lighting into vertex colours. Corners are first grouped into samples by rounded place and
 * normal. Each sample is then measured once, against the mesh and its surroundings merged into one
 * world, and the result multiplies the colour of every corner in the group. Because it multiplies,
 * a second bake would shade the mesh again. Glowing corners are left out when the samples are
 * gathered.
 */
#include "kit/model/light.h"

#include <map>

#include "kit/model/ray_caster.h"

namespace baker {
namespace {

constexpr int OCCLUSION_RAYS = 24;
constexpr float GOLDEN_ANGLE = 137.508f;
constexpr float SUN_DISTANCE = 200;
constexpr float LAMP_HOUSING = 0.5f;  // what is this near a lamp casts no shadow
constexpr float LIFT = 0.01f;         // a sample's distance from its surface, as a share of the occlusion's reach
constexpr float INSET = 0.1f;         // ...and how far at most it moves from the corner into its faces

/// The corners that share a place and a normal get one sample, so that light runs on smoothly between triangles.
struct Sample {
    // These point into the mesh's triangles, so that list must not grow or shrink until the light
    // is written back.
    std::vector<Vertex*> corners;
    vec3 inwards = vec3(0);
};

std::map<std::array<int, 6>, Sample> GatherSamples(Mesh& mesh) {
    std::map<std::array<int, 6>, Sample> samples;
    for (Triangle& triangle : mesh.triangles) {
        const auto& [a, b, c] = triangle.corners;
        const vec3 middle = (a.position + b.position + c.position) / 3.0f;
        for (Vertex& corner : triangle.corners) {
            if (corner.paint.glows) continue;
            // Places round to thousandths of a unit and normals to steps of 0.05, which absorbs
            // float noise. Faces that meet at a hard edge differ in normal and keep separate
            // samples.
            const glm::ivec3 place = glm::round(corner.position * 1000.0f), facing = glm::round(corner.normal * 20.0f);
            Sample& sample = samples[{place.x, place.y, place.z, facing.x, facing.y, facing.z}];
            sample.corners.push_back(&corner);
            sample.inwards += middle - corner.position;
        }
    }
    return samples;
}

class LightMeter {
public:
    LightMeter(const Mesh& world, const Lighting& lighting)
        : m_lighting(lighting), m_lamps(world.lamps), m_rays(world) {}

    Color measure(vec3 point, vec3 normal) const {
        const float open = 1 - m_lighting.occlusion * enclosure(point, normal);
        Color light = Mix(m_lighting.ground, m_lighting.sky, normal.y / 2 + 0.5f) * open;
        Color direct = sunlight(point, normal);
        for (const Lamp& lamp : m_lamps) direct = direct + lamplight(lamp, point, normal);
        // Direct light is dimmed less than ambient light: with occlusion 0.6 a fully enclosed
        // corner keeps 0.4 of the ambient and about 0.63 of the direct.
        return light + direct * std::sqrt(open);
    }

private:
    float enclosure(vec3 point, vec3 normal) const {
        if (m_lighting.occlusion <= 0) return 0;
        const quat frame = LookRotation(normal);
        int blocked = 0;
        for (int i = 0; i < OCCLUSION_RAYS; ++i) {
            const float spread = (float(i) + 0.5f) / OCCLUSION_RAYS;
            // Points spread evenly over a disc and lifted onto the hemisphere lie denser around
            // the normal. The rays are thus already weighted by their cosine, and a plain share of
            // blocked ones is enough.
            const vec3 direction(OnCircle(float(i) * GOLDEN_ANGLE) * std::sqrt(spread), std::sqrt(1 - spread));
            blocked += m_rays.isBlocked(point, frame * direction, m_lighting.occlusionReach);
        }
        return float(blocked) / OCCLUSION_RAYS;
    }

    Color sunlight(vec3 point, vec3 normal) const {
        const vec3 toSun = Normalized(m_lighting.toSun);
        const float facing = glm::dot(normal, toSun);
        const bool isLit = facing > 0 && !(m_lighting.sunShadows && m_rays.isBlocked(point, toSun, SUN_DISTANCE));
        return m_lighting.sun * (isLit ? facing : 0);
    }

    Color lamplight(const Lamp& lamp, vec3 point, vec3 normal) const {
        const float distance = glm::distance(lamp.position, point);
        const vec3 toLamp = Normalized(lamp.position - point);
        const float facing = 0.25f + 0.75f * glm::dot(normal, toLamp);  // wraps a little, like bounced light
        if (distance >= lamp.range || facing <= 0) return 0x000000;
        if (m_lighting.lampShadows && m_rays.isBlocked(point, toLamp, distance - LAMP_HOUSING)) return 0x000000;
        // Fades smoothly to zero at the range: halfway out the light is down to 0.75 * 0.75 =
        // 0.56.
        const float falloff = 1 - distance * distance / (lamp.range * lamp.range);
        return lamp.color * (facing * falloff * falloff);
    }

    Lighting m_lighting;
    std::vector<Lamp> m_lamps;
    RayCaster m_rays;
};

}  // namespace

void BakeLight(Mesh& mesh, const Lighting& lighting, const Mesh& surroundings) {
    const LightMeter meter(Mesh().add(mesh).add(surroundings), lighting);
    for (const auto& [key, sample] : GatherSamples(mesh)) {
        const Vertex& first = *sample.corners.front();
        // A third of the average offset to the triangles' middles. Within a flat surface the
        // offsets tend to cancel; at its rim they point into the faces, away from a wall that
        // touches there.
        const vec3 inwards = sample.inwards / (3 * float(sample.corners.size()));
        const vec3 inset = Normalized(inwards) * std::min(glm::length(inwards), INSET * lighting.occlusionReach);
        const Color light =
            meter.measure(first.position + inset + first.normal * (LIFT * lighting.occlusionReach), first.normal);
        for (Vertex* corner : sample.corners) corner->paint.color = corner->paint.color * light;
    }
}

}  // namespace baker
