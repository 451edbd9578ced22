/*
 * Samples a track by a binary search for the keys around a time, and finds clips by name inside
 * models loaded through Resources.
 */
#include "engine/animation/animation_clip.h"

#include "engine/assets/resources.h"
#include "engine/render/model.h"

namespace engine {

Vec4 AnimationTrack::Evaluate(float time) const {
    if (time >= times.back()) return values.back();
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    // A NaN time fails every comparison and ends up at times.size(), where there is no key to
    // read.
    if (next == 0 || next == times.size()) return values.front();
    if (stepped) return values[next - 1];
    return Interpolate(channel, values[next - 1], values[next], InverseLerp(times[next - 1], times[next], time));
}

AnimationClip* AnimationClip::FindInside(const std::string& path, const std::string& name) {
    const Model* model = Resources::Load<Model>(path);
    return model ? model->FindClip(name) : nullptr;
}

}  // namespace engine
