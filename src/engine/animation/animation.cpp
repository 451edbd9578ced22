/*
 * Poses bones by blending the clips of enabled states. In each frame UpdateAll steps the enabled
 * components that have a playing state: fades move weights, synced layers are brought in phase,
 * clip times move on, Sample writes the pose, and the event names gathered on the way go to the
 * object's components. States meet in shared slots, one for each driven channel of a bone, and a
 * bound state has a table from slot index to track.
 */
#include "engine/animation/animation.h"

#include <utility>

#include "engine/base/active_list.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

ActiveList<Animation> g_animations;

Vec4 ReadChannel(const Transform& bone, Channel channel) {
    if (channel == Channel::Rotation) return ToChannelValue(bone.localRotation());
    return {channel == Channel::Position ? bone.localPosition() : bone.localScale(), 0};
}

void WriteChannel(Transform& bone, Channel channel, Vec4 value) {
    switch (channel) {
        case Channel::Position: return bone.setLocalPosition(value);
        case Channel::Rotation: return bone.setLocalRotation(ToRotation(value));
        case Channel::Scale: return bone.setLocalScale(value);
    }
}

Influence InfluenceOf(const AnimationState& state, const AnimationTrack& track, float time) {
    const Vec4 value = track.Evaluate(time);
    return {state.additive ? Difference(track.channel, track.values.front(), value) : value, state.weight, state.layer,
            state.additive};
}

}  // namespace

AnimationState& Animation::AddClip(AnimationClip& clip, const std::string& name) {
    AddAuthoredClips();
    std::erase_if(m_states, [&name](const auto& state) { return state->name() == name; });
    return *m_states.emplace_back(std::make_unique<AnimationState>(name, clip));
}

AnimationState* Animation::FindState(std::string_view name) {
    AddAuthoredClips();
    const auto found = std::ranges::find(m_states, name, &AnimationState::name);
    return found == m_states.end() ? nullptr : found->get();
}

/// On first use and not in `OnCreate`, so that the states of an inactive object can be set up.
void Animation::AddAuthoredClips() {
    // The flag is set before the clips are added, since AddClip calls back here and would recurse
    // without end.
    if (std::exchange(m_hasAuthoredClips, true)) return;
    for (AnimationClip* clip : _Clips) {
        if (clip) AddClip(*clip, clip->name());
    }
    if (_Clip) AddClip(*_Clip, _Clip->name());
}

void Animation::Play(std::string_view name, Stopping stopping) { CrossFade(name, 0, stopping); }

void Animation::Play() {
    if (_Clip) Play(_Clip->name());
}

void Animation::CrossFade(std::string_view name, float seconds, Stopping stopping) {
    const AnimationState* state = FindState(name);
    if (!state) return;
    for (const auto& other : m_states) {
        const bool givesWay = other.get() != state && (stopping == Stopping::All || other->layer == state->layer);
        if (givesWay && other->enabled) other->FadeTo(0, seconds, true);
    }
    Blend(name, 1, seconds);
}

void Animation::Blend(std::string_view name, float weight, float seconds) {
    AnimationState* state = FindState(name);
    if (!state) return;
    // A state that was off fades in from 0, whatever weight was left on it; one that is on
    // continues from its present weight.
    if (!std::exchange(state->enabled, true)) state->weight = 0;
    state->FadeTo(weight, seconds, false);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = FindState(name)) state->Stop();
}

void Animation::Stop() {
    for (const auto& state : m_states) state->Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(m_states, [name](const auto& state) { return state->enabled && state->name() == name; });
}

bool Animation::isPlaying() const { return std::ranges::any_of(m_states, &AnimationState::enabled); }

void Animation::SyncLayer(int layer) {
    if (std::ranges::count(m_syncedLayers, layer) == 0) m_syncedLayers.push_back(layer);
    AlignPhases(layer);
}

void Animation::Sample() {
    struct Playing {
        const AnimationState* state;
        float time;
    };
    // Kept from call to call, since every figure comes through here in every frame.
    static std::vector<Playing> playing;
    static std::vector<Influence> influences;

    playing.clear();
    for (const auto& state : m_states) {
        if (!state->enabled || state->weight <= 0) continue;
        // Binding may add slots and reads the bones' present pose into them, so it is finished for
        // all playing states before the loop below writes to a bone.
        if (!state->m_trackOfSlot) Bind(*state);
        // Goes in before the first state of a lower layer, which gives the descending order that
        // BlendInfluences needs: layers 0, 2, 1 end up as 2, 1, 0. Equal layers stay in the order
        // of m_states.
        const auto place =
            std::ranges::find_if(playing, [&state](Playing it) { return it.state->layer < state->layer; });
        playing.insert(place, {state.get(), state->TimeInClip(WrapModeOf(*state))});
    }
    if (playing.empty()) return;

    for (std::size_t index = 0; index < m_slots.size(); ++index) {
        influences.clear();
        for (const auto& [state, time] : playing) {
            const std::vector<const AnimationTrack*>& tracks = *state->m_trackOfSlot;
            // A table may be shorter than m_slots, as slots added for other states after its
            // binding lie past its end.
            if (index < tracks.size() && tracks[index]) influences.push_back(InfluenceOf(*state, *tracks[index], time));
        }
        Slot& slot = m_slots[index];
        if (influences.empty() || !slot.bone) continue;
        WriteChannel(*slot.bone, slot.channel, BlendInfluences(slot.channel, influences, slot.base));
    }
}

void Animation::Advance(float deltaTime) {
    // Must come first, as lengths, wrap modes and events are read through the clip.
    std::erase_if(m_states, [](const auto& state) { return !state->m_clip; });
    for (const auto& state : m_states) {
        if (state->enabled) state->AdvanceFade(deltaTime);
    }
    // Done after the fades, whose new weights choose the leader, and before time moves on, so that
    // the members leave from the same phase.
    for (const int layer : m_syncedLayers) AlignPhases(layer);

    std::vector<std::string> events;
    for (const auto& state : m_states) {
        if (state->enabled) state->Advance(deltaTime * SpeedOf(*state), WrapModeOf(*state), events);
    }
    // Finished states still count here, so a WrapMode::Once clip shows its last frame before Stop
    // clears its weight and rewinds it.
    Sample();
    for (const auto& state : m_states) {
        if (state->m_finished) state->Stop();
    }
    // Comes last, when no loop over m_states is running, so that a component may add or stop clips
    // in its handler.
    Fire(events);
}

void Animation::UpdateAll(float deltaTime) {
    g_animations.ForEach([deltaTime](Animation& animation) {
        if (animation.isPlaying()) animation.Advance(deltaTime);
    });
}

void Animation::OnEnable() {
    g_animations.Add(this);
    if (_PlayOnEnable) Play();
}

void Animation::OnDisable() { g_animations.Remove(this); }

// The state's own mode wins, then the clip's wish to loop, then the component's mode. Default is
// never returned, so callers need not handle it.
WrapMode Animation::WrapModeOf(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    if (state.clip().loops()) return WrapMode::Loop;
    return _WrapMode == WrapMode::Default ? WrapMode::Once : _WrapMode;
}

bool Animation::KeepsStep(const AnimationState& state, int layer) const {
    return state.enabled && state.layer == layer && state.length() > 0 && WrapModeOf(state) == WrapMode::Loop;
}

/// The heaviest state leads, since a jump in its time would show most.
void Animation::AlignPhases(int layer) {
    const AnimationState* leader = nullptr;
    for (const auto& state : m_states) {
        if (KeepsStep(*state, layer) && (!leader || state->weight > leader->weight)) leader = state.get();
    }
    for (const auto& state : m_states) {
        // Whole loops are copied too: a leader at 2.5 s of a 1 s clip puts a 2 s clip at 5 s.
        if (KeepsStep(*state, layer) && state.get() != leader) state->setNormalizedTime(leader->normalizedTime());
    }
}

// Averages loops per second by weight and turns the mean back into clip seconds. Clips of 1 s and
// 0.5 s at speed 1 and equal weights have paces 1 and 2, so the mean is 1.5 and their speeds
// become 1.5 and 0.75.
float Animation::SpeedOf(const AnimationState& state) const {
    if (std::ranges::count(m_syncedLayers, state.layer) == 0 || !KeepsStep(state, state.layer)) return state.speed;
    float pace = 0;
    float total = 0;
    for (const auto& member : m_states) {
        if (!KeepsStep(*member, state.layer)) continue;
        pace += member->weight * member->speed / member->length();
        total += member->weight;
    }
    return total > 0 ? pace / total * state.length() : state.speed;
}

void Animation::Bind(AnimationState& state) {
    std::vector<const AnimationTrack*>& trackOfSlot = state.m_trackOfSlot.emplace();
    for (const AnimationTrack& track : state.clip().tracks()) {
        Transform* bone = track.path.empty() ? &transform() : transform().Find(track.path);
        if (!bone || (state.m_mixingRoot && !bone->IsWithin(*state.m_mixingRoot))) continue;
        const std::size_t slot = SlotOf(*bone, track.channel);
        // SlotOf may just have added a slot, so the table grows to match before it is written; the
        // other new entries are null.
        trackOfSlot.resize(m_slots.size());
        trackOfSlot[slot] = &track;
    }
}

std::size_t Animation::SlotOf(Transform& bone, Channel channel) {
    for (std::size_t index = 0; index < m_slots.size(); ++index) {
        if (m_slots[index].bone == &bone && m_slots[index].channel == channel) return index;
    }
    // The pose at this moment is the base that additive clips build on until a plain clip replaces
    // it.
    m_slots.push_back({&bone, channel, ReadChannel(bone, channel)});
    return m_slots.size() - 1;
}

void Animation::Fire(const std::vector<std::string>& events) {
    for (const std::string& event : events) {
        gameObject().ForEachComponent([&event](Component& component) { component.OnAnimationEvent(event); });
    }
}

}  // namespace engine
