/*
 * Shows, lights and hides the two turn arrows, and decides when a point on one of them becomes a
 * turn. In a normal run ManualUpdate blinks an arrow while its turn is near. A turn taken through
 * TryTurn starts a hold, which refuses further turns until Release. In the tutorial the blinking
 * is left to calls from outside, but a hold still runs out here.
 */
#include "hud/swipe/turn_buttons.h"

namespace hud {

TurnButtons::TurnButtons(const InspectorParams& params, ui::Layer& layer, bool touchMode, bool tutorial)
    : m_blinkDistance(params._TurnButtonsBlinkDistance),
      m_activatedTime(params._TurnButtonActivatedTime),
      m_touchTurnMode(touchMode),
      m_tutorial(tutorial) {
    const auto create = [&](ui::TurnButton::InspectorParams look) {
        look.touchMode = touchMode;
        const engine::Ref<ui::TurnButton> arrow = layer.CreateButton(look);
        arrow->SetVisible(false);
        if (tutorial) arrow->UseRealTime();
        return arrow;
    };
    m_turnLeftButton = create(params._ButtonTurnLeft);
    m_turnRightButton = create(params._ButtonTurnRight);
}

bool TurnButtons::TryTurn(PlayerMotor& motor, Side side, engine::Vec2 point) {
    // Turn() comes last because it acts on the runner; the tests before it must all have passed.
    if (motor.OnTurn() || m_onKeepTurnButton || !touchRect(side).Contains(point) || !Turn(motor, side)) return false;
    Hold(side);
    return true;
}

void TurnButtons::Blink(Side side) {
    button(side).SetVisible(true);
    button(side).ManualUpdate();
}

void TurnButtons::Hold(Side side) {
    m_onKeepTurnButton = true;
    // A call during a hold starts the full time again.
    m_turnButtonTimer = m_activatedTime;
    for (const Side other : SIDES) other == side ? button(other).SetActivated() : button(other).SetVisible(false);
}

void TurnButtons::Release() {
    m_onKeepTurnButton = false;
    for (const Side side : SIDES) {
        button(side).Reset();
        button(side).SetVisible(false);
    }
}

void TurnButtons::ManualUpdate(const PlayerMotor& motor, bool runnerDead, float dt) {
    if (runnerDead) return Release();
    if (m_onKeepTurnButton) {
        // With a time of 0.5 and frames of 0.2 the third frame is the first that can release. A
        // runner who is on the turn but hasn't begun it keeps the arrow lit for longer.
        m_turnButtonTimer -= dt;
        // A quick runner may have left the arc again before the time is up.
        if (m_turnButtonTimer <= 0 && (motor.TurnBegun() || !motor.OnTurn())) Release();
    } else if (!motor.OnTurn() && !m_tutorial) {
        for (const Side side : SIDES) {
            TurnIsNear(motor.TrackFollower(), side) ? Blink(side) : button(side).SetVisible(false);
        }
    }
}

bool TurnButtons::TurnIsNear(const ks::TrackFollower& track, Side side) const {
    const bool left = side == Side::Left;
    const float distance = left ? track.DistanceToTurnSegment_Left() : track.DistanceToTurnSegment_Right();
    // A distance of 0 or less isn't near by itself; then CanTurn decides alone.
    return (distance > 0 && distance <= m_blinkDistance) || (left ? track.CanTurn_Left() : track.CanTurn_Right());
}

}  // namespace hud
