/*
 * Checks each finger's phases against the last one accepted for it and lists the accepted changes
 * for the interface. The list is rebuilt on each call, while the finger states last from call to
 * call, which is how a move or an end without a begin is noticed.
 */
#include "ui/touch/touch_processor.h"

#include <fmt/core.h>

#include "core/ksi_app.h"
#include "engine/base/enum_names.h"
#include "engine/host/device.h"

namespace ui {
namespace {

Touch::Phase PhaseOf(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began: return Touch::Phase::Begin;
        case engine::TouchPhase::Moved: return Touch::Phase::Move;
        case engine::TouchPhase::Ended: return Touch::Phase::End;
        case engine::TouchPhase::Canceled: return Touch::Phase::Abort;
        // Any other phase, such as a finger resting in place, is no change, and `Process` skips it
        // silently.
        default: return Touch::Phase::None;
    }
}

void WarnOutOfOrder(std::string_view lead, Touch::Phase state, engine::TouchPhase phase) {
    ksi::App::Warning(fmt::format("{}{} touch phase={}", lead, engine::EnumName(state), engine::EnumName(phase)));
}

}  // namespace

void TouchProcessor::ProcessTouches(std::span<const engine::Touch> touches) {
    m_touches.clear();
    for (const engine::Touch& touch : touches) Process(touch);
}

void TouchProcessor::Process(const engine::Touch& touch) {
    if (touch.fingerId < 0 || touch.fingerId >= Touch::MAX_FINGERS) {
        return ksi::App::Warning(fmt::format("invalid finger id={}", touch.fingerId));
    }
    const Touch::Phase phase = PhaseOf(touch.phase);
    if (phase == Touch::Phase::None) return;

    Touch::Phase& state = m_touchStates[touch.fingerId];
    const bool down = state == Touch::Phase::Begin || state == Touch::Phase::Move;
    // A second begin is only warned about: it is still passed on and starts the finger afresh.
    if (phase == Touch::Phase::Begin && down) WarnOutOfOrder("invalid touch state=", state, touch.phase);
    // Here the touch is dropped and the state kept, so a stray move can't make a finger count as
    // down.
    if (phase != Touch::Phase::Begin && !down) return WarnOutOfOrder("invalid toush state=", state, touch.phase);

    state = phase;
    // The engine counts y from the bottom: 700 on a screen 768 high becomes 68.
    m_touches.push_back({touch.fingerId, engine::TruncateToInt(touch.position.x),
                         engine::TruncateToInt(engine::Device::screenHeight() - touch.position.y), touch.deltaTime,
                         phase});
}

}  // namespace ui
