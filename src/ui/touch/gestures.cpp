/*
 * Turns the phases of each finger into swipes and taps, which pile up in two lists until they are
 * cleared. A begin opens an undecided gesture in the finger's slot, and later phases measure the
 * straight distance from that start. A swipe is reported as soon as the finger is far enough away,
 * a tap only at the end.
 */
#include "ui/touch/gestures.h"

#include <cmath>

#include "core/ksi_app.h"
#include "engine/host/device.h"

namespace ui {
namespace {

/// An exact diagonal counts as horizontal.
Gestures::Swipe::Type DirectionOf(engine::Vec2 travel) {
    using Type = Gestures::Swipe::Type;
    if (std::abs(travel.x) >= std::abs(travel.y)) return travel.x < 0 ? Type::Left : Type::Right;
    return travel.y < 0 ? Type::Up : Type::Down;
}

}  // namespace

// The fractions become pixels once, here: 0.05 on a screen 1000 pixels wide is 50.
Gestures::Gestures(float swipeLength, float maxTapDist, float maxTapTime)
    : m_swipeLength(engine::Device::screenWidth() * swipeLength),
      m_maxTapDist(engine::Device::screenWidth() * maxTapDist),
      m_maxTapTime(maxTapTime) {}

void Gestures::AddTouch(const Touch& touch) {
    // The id indexes `m_gestures`, so one outside the array must go no further.
    if (touch.id < 0 || touch.id >= Touch::MAX_FINGERS) return;
    Gesture& gesture = m_gestures[touch.id];
    const engine::Vec2 point(touch.x, touch.y);
    switch (touch.phase) {
        case Touch::Phase::Begin: gesture = {true, point, ksi::App::realTime()}; break;
        case Touch::Phase::Move: RecognizeSwipe(gesture, point); break;
        case Touch::Phase::End:
            // The swipe is tried first: a quick flick may cover its whole length in this last
            // step, and deciding it here keeps the tap from being reported too.
            RecognizeSwipe(gesture, point);
            RecognizeTap(gesture, point);
            [[fallthrough]];
        // An aborted finger gives nothing, and its slot stays closed until the next begin.
        case Touch::Phase::Abort: gesture.undecided = false; break;
        case Touch::Phase::None: break;
    }
}

void Gestures::RecognizeSwipe(Gesture& gesture, engine::Vec2 point) {
    const engine::Vec2 travel = point - gesture.startPos;
    if (!gesture.undecided || engine::Length(travel) < m_swipeLength) return;
    gesture.undecided = false;
    // The conversion to whole pixels drops any fraction.
    const glm::ivec2 origin = gesture.startPos;
    m_swipes.push_back({DirectionOf(travel), origin.x, origin.y});
}

void Gestures::RecognizeTap(const Gesture& gesture, engine::Vec2 point) {
    if (!gesture.undecided || engine::Length(point - gesture.startPos) > m_maxTapDist) return;
    const glm::ivec2 origin = gesture.startPos;
    if (ksi::App::realTime() - gesture.begunTime <= m_maxTapTime) m_taps.push_back({origin.x, origin.y});
}

void Gestures::ClearGestures() {
    m_swipes.clear();
    m_taps.clear();
}

void Gestures::Reset() {
    ClearGestures();
    m_gestures = {};
}

}  // namespace ui
