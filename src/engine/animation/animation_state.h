#pragma once

#include <optional>

#include "engine/animation/animation_clip.h"

namespace engine {

class Transform;

enum class WrapMode {
    Default,       ///< a loop if the clip says so, else the `Animation`'s mode
    Once,          ///< shows its last frame, then stops and rewinds
    Loop,          ///< its time keeps growing
    ClampForever,  ///< holds its last frame and keeps playing
};

/// One named use of a clip by an `Animation`, which owns it. Everything here may be set at any time.
class AnimationState final : public Tracked {
public:
    bool enabled = false;
    float weight = 0;
    /// In seconds of the clip.
    float time = 0;
    float speed = 1;
    /// Higher layers override lower ones.
    int layer = 0;
    WrapMode wrapMode = WrapMode::Default;
    /// Adds its difference from its first frame to the pose of the others.
    bool additive = false;

    AnimationState(std::string name, AnimationClip& clip) : m_name(std::move(name)), m_clip(&clip) {}

    const std::string& name() const { return m_name; }
    const AnimationClip& clip() const { return *m_clip; }
    float length() const { return m_clip->length(); }
    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void setNormalizedTime(float fraction) { time = fraction * length(); }

    /// From now on it moves only this bone and those below it.
    void SetMixingRoot(Transform& bone);
    /// Like the clip's events, but for this state alone.
    void AddEvent(float eventTime, std::string eventName) { m_events.push_back({eventTime, std::move(eventName)}); }

private:
    friend class Animation;

    struct Fade {
        float target = 0;
        float rate = 0;
        bool stopsAtEnd = false;
    };

    void Stop();
    void FadeTo(float target, float seconds, bool stopsAtEnd);
    void AdvanceFade(float deltaTime);
    /// Moves on by `step` seconds of the clip and appends the names of the events passed.
    void Advance(float step, WrapMode mode, std::vector<std::string>& passed);
    float TimeInClip(WrapMode mode) const;

    std::string m_name;
    Ref<AnimationClip> m_clip;
    std::vector<AnimationEvent> m_events;
    Ref<Transform> m_mixingRoot;
    std::optional<Fade> m_fade;
    bool m_finished = false;
    /// For each of the animation's slots, the track that drives it or null; nothing until it is first sampled.
    std::optional<std::vector<const AnimationTrack*>> m_trackOfSlot;
};

}  // namespace engine
