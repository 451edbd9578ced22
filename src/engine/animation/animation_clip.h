#pragma once

#include <vector>

#include "engine/animation/pose_blending.h"
#include "engine/assets/asset.h"

namespace engine {

/// When a playing clip passes `time`, the components beside its `Animation` get `OnAnimationEvent(name)`.
struct AnimationEvent {
    float time = 0;
    std::string name;
};

/// The keys of one channel of one bone.
struct AnimationTrack {
    /// From the object that has the `Animation`, such as "Hips/Spine"; empty for that object itself.
    std::string path;
    Channel channel = Channel::Rotation;
    /// In ascending order; there is at least one, and a value for each.
    std::vector<float> times;
    std::vector<Vec4> values;
    /// Holds each value until the next key.
    bool stepped = false;

    /// Level before the first key and after the last.
    Vec4 Evaluate(float time) const;
};

/// A motion, usually part of a model ("models/runner#run"). It fits any object whose bones have the same paths.
class AnimationClip final : public Asset {
public:
    AnimationClip(std::vector<AnimationTrack> tracks, float length, bool loops = false, float frameRate = 30)
        : m_tracks(std::move(tracks)), m_length(length), m_frameRate(frameRate), m_loops(loops) {}
    static AnimationClip* FindInside(const std::string& path, const std::string& name);

    const std::vector<AnimationTrack>& tracks() const { return m_tracks; }
    /// In seconds.
    float length() const { return m_length; }
    float frameRate() const { return m_frameRate; }
    bool loops() const { return m_loops; }

    const std::vector<AnimationEvent>& events() const { return m_events; }
    /// For everyone who plays this clip, from now on.
    void AddEvent(float time, std::string name) { m_events.push_back({time, std::move(name)}); }

private:
    std::vector<AnimationTrack> m_tracks;
    std::vector<AnimationEvent> m_events;
    float m_length;
    float m_frameRate;
    bool m_loops;
};

}  // namespace engine
