/*
 * Adds up the baked light at a world point from the groups in one shared list, which components
 * join while enabled.
 */
#include "engine/render/light_probes.h"

#include "engine/base/active_list.h"
#include "engine/render/vertex.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

ActiveList<LightProbes> g_groups;

}  // namespace

Vec3 LightProbes::Sample(Vec3 point) {
    Vec3 sum;
    g_groups.ForEach([&](const LightProbes& group) {
        const Vec3 local = group.transform().InverseTransformPoint(point);
        for (const Probe& probe : group._Probes) {
            const float reach = 1 - LengthSquared(local - probe._Position) / (probe._Radius * probe._Radius);
            // At half the radius, reach is 0.75 and the weight 0.5625. Beyond the radius reach is
            // negative, and squaring it untested would add light.
            if (reach > 0) sum += Rgb(probe._Color) * (reach * reach);
        }
    });
    return sum;
}

void LightProbes::OnEnable() { g_groups.Add(this); }

void LightProbes::OnDisable() { g_groups.Remove(this); }

}  // namespace engine
