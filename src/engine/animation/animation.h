#pragma once

#include <memory>

#include "engine/animation/animation_state.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays named clips on the bones below its object, on game time, on screen or off. A bone that nothing drives keeps
/// its pose. Calls that name a state which does not exist do nothing.
class Animation final : public Component {
public:
    /// Which other states give way to the one that is started.
    enum class Stopping { SameLayer, All };

    /// What `Play()` plays.
    Ref<AnimationClip> _Clip;
    /// Each is a state of its own name from the start, and so is `_Clip`.
    std::vector<Ref<AnimationClip>> _Clips;
    bool _PlayOnEnable = false;
    /// For states and clips that don't say.
    WrapMode _WrapMode = WrapMode::Once;
    AUTHORED_FIELDS(_Clip, _Clips, _PlayOnEnable, _WrapMode)

    /// A new, stopped state, which replaces any of that name.
    AnimationState& AddClip(AnimationClip& clip, const std::string& name);
    /// Null when there is none. Keep it in a `Ref`.
    AnimationState* FindState(std::string_view name);

    /// At full weight at once. A state that is playing already is not rewound.
    void Play(std::string_view name, Stopping stopping = Stopping::SameLayer);
    void Play();
    /// Fades the state in, and the others out until they stop.
    void CrossFade(std::string_view name, float seconds, Stopping stopping = Stopping::SameLayer);
    /// Enables the state and fades it to a weight, leaving the others alone; it stays enabled at weight 0.
    void Blend(std::string_view name, float weight, float seconds);
    /// Stops and rewinds.
    void Stop(std::string_view name);
    void Stop();

    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    /// From now on the layer's looping states keep in step, at the weighted mean of their paces.
    void SyncLayer(int layer);

    /// Poses the bones now, as the states stand. No time passes and no event fires.
    void Sample();

    /// Lets time pass, poses the bones, then fires the events passed.
    void Advance(float deltaTime);
    /// The frame's step for every running animation.
    static void UpdateAll(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// One channel of one bone that some state drives.
    struct Slot {
        Ref<Transform> bone;
        Channel channel;
        Vec4 base;
    };

    void AddAuthoredClips();
    WrapMode WrapModeOf(const AnimationState& state) const;
    bool KeepsStep(const AnimationState& state, int layer) const;
    void AlignPhases(int layer);
    float SpeedOf(const AnimationState& state) const;
    void Bind(AnimationState& state);
    std::size_t SlotOf(Transform& bone, Channel channel);
    void Fire(const std::vector<std::string>& events);

    std::vector<std::unique_ptr<AnimationState>> m_states;
    std::vector<Slot> m_slots;
    std::vector<int> m_syncedLayers;
    bool m_hasAuthoredClips = false;
};

}  // namespace engine
