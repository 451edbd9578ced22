/*
 * Keeps the clock and the fade of one state. Animation first calls AdvanceFade, then Advance,
 * which moves the time and collects passed events, and reads the pose time from TimeInClip.
 */
#include "engine/animation/animation_state.h"

#include <utility>

#include "engine/scene/transform.h"

namespace engine {

void AnimationState::SetMixingRoot(Transform& bone) {
    m_mixingRoot = &bone;
    // Makes the next Sample bind the tracks again, now under the new root.
    m_trackOfSlot.reset();
}

void AnimationState::Stop() {
    enabled = false;
    weight = 0;
    time = 0;
    m_fade.reset();
    m_finished = false;
}

void AnimationState::FadeTo(float target, float seconds, bool stopsAtEnd) {
    if (seconds <= 0) weight = target;
    // The pace is fixed here: from weight 0.25 to 1 in 3 s gives 0.25 per second.
    m_fade = Fade{target, seconds > 0 ? std::abs(target - weight) / seconds : 0, stopsAtEnd};
    if (seconds <= 0) AdvanceFade(0);
}

void AnimationState::AdvanceFade(float deltaTime) {
    if (!m_fade) return;
    // A fade that began at its target has no pace, and must still end if the weight was set since.
    weight = m_fade->rate > 0 ? MoveTowards(weight, m_fade->target, m_fade->rate * deltaTime) : m_fade->target;
    if (weight != m_fade->target) return;
    m_fade->stopsAtEnd ? Stop() : m_fade.reset();
}

void AnimationState::Advance(float step, WrapMode mode, std::vector<std::string>& passed) {
    const float from = time;
    time += step;
    if (step <= 0) return;
    m_finished = mode == WrapMode::Once && time >= length();

    const auto isPassed = [&](const AnimationEvent& event) {
        const float at = std::min(event.time, length());
        if (mode == WrapMode::Loop && length() > 0) {
            // Counts how often the event's moment was left behind. With length 1, a step from 0.9
            // to 1.2 passes an event at 0.1, as ceil(0.8) = 1 is less than ceil(1.1) = 2.
            return std::ceil((from - at) / length()) < std::ceil((time - at) / length()) && time > at;
        }
        // An event at the very end fires on reaching it, since a clip played once goes no further;
        // others fire when time moves beyond them.
        return at == length() ? from < at && time >= at : from <= at && time > at;
    };
    std::vector<const AnimationEvent*> due;
    for (const auto* events : {&m_clip->events(), &std::as_const(m_events)}) {
        for (const AnimationEvent& event : *events) {
            if (isPassed(event)) due.push_back(&event);
        }
    }
    std::ranges::stable_sort(due, {}, &AnimationEvent::time);
    for (const AnimationEvent* event : due) passed.push_back(event->name);
}

float AnimationState::TimeInClip(WrapMode mode) const {
    // The very end stays the end even in a loop, for states that are posed by hand.
    const bool wraps = mode == WrapMode::Loop && length() > 0 && time != length();
    return wraps ? Repeat(time, length()) : time;
}

}  // namespace engine
