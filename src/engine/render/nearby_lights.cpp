/*
 * Ranks lights by their strength at the point of a box nearest to them, and packs the strongest
 * into vectors for a shader. The sort precedes the cut to the maximum, so the weakest drop out.
 */
#include "engine/render/nearby_lights.h"

#include <utility>
#include <vector>

#include "engine/render/light.h"
#include "engine/render/vertex.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr float CORE_SHARE = 0.4F;  // of a spot's angle; wide soft edges hide that it is lit by the vertex

Vec4 ConeOf(const Light& light) {
    if (light._SpotAngle <= 0) return {0, 0, 0, 1};
    const float halfAngle = light._SpotAngle * DEG_TO_RAD / 2;
    const float edge = std::cos(halfAngle);
    // The dot product of xyz with a unit direction, plus w, is 0 at the cone's edge and 1 at its
    // core. For 60 degrees these lie 30 and 12 degrees off the axis.
    return Vec4(light.transform().forward(), -edge) / (std::cos(halfAngle * CORE_SHARE) - edge);
}

}  // namespace

NearbyLights::NearbyLights(const Bounds& bounds) {
    std::vector<std::pair<float, const Light*>> reaching;
    Light::all().ForEach([&](const Light& light) {
        const Vec3 position = light.transform().position();
        // An intensity of 2 and a range of 10 give 1.5 at a distance of 2.5.
        const float strength =
            light._Intensity * InverseLerp(light._Range, 0, Distance(bounds.ClosestPoint(position), position));
        if (strength > 0) reaching.emplace_back(strength, &light);
    });
    std::ranges::stable_sort(reaching, std::greater(), [](const auto& entry) { return entry.first; });

    count = std::min(static_cast<int>(reaching.size()), MAX_LIGHTS);
    for (int i = 0; i < count; ++i) {
        const Light& light = *reaching[i].second;
        positions[i] = {light.transform().position(), 1 / (light._Range * light._Range)};
        colors[i] = Rgb(light._Color) * light._Intensity;
        cones[i] = ConeOf(light);
    }
}

}  // namespace engine
