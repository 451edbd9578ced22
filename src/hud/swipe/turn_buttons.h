#pragma once

#include "hud/swipe/side.h"
#include "ui/layer.h"

namespace hud {

/// The two arrows that offer the turns of the junction ahead. The one that is taken is held lit for a moment, during
/// which no other turn is accepted.
class TurnButtons {
public:
    struct InspectorParams {
        ui::TurnButton::InspectorParams _ButtonTurnLeft;
        ui::TurnButton::InspectorParams _ButtonTurnRight;
        float _TurnButtonsBlinkDistance = 0;  ///< Metres before a turn.
        float _TurnButtonActivatedTime = 0;
        AUTHORED_FIELDS(_ButtonTurnLeft, _ButtonTurnRight, _TurnButtonsBlinkDistance, _TurnButtonActivatedTime)
    };

    /// In `touchMode` a press takes a turn, otherwise a swipe that starts on the arrow. In the tutorial the arrows do
    /// not show by themselves, and blink while the game stands still.
    TurnButtons(const InspectorParams& params, ui::Layer& layer, bool touchMode, bool tutorial);

    bool touchMode() const { return m_touchTurnMode; }
    bool shows(Side side) const { return button(side).enabled(); }
    /// Also while the arrow is hidden.
    ui::Rect touchRect(Side side) const { return button(side).touchRect(); }

    /// Takes the turn if `point` is on that side's arrow and the runner can.
    bool TryTurn(PlayerMotor& motor, Side side, engine::Vec2 point);
    /// Shows the arrow, and moves its band of light on by a frame.
    void Blink(Side side);
    void Hold(Side side);
    void ManualUpdate(const PlayerMotor& motor, bool runnerDead, float dt);

private:
    ui::TurnButton& button(Side side) const { return side == Side::Left ? *m_turnLeftButton : *m_turnRightButton; }
    bool TurnIsNear(const ks::TrackFollower& track, Side side) const;
    void Release();

    engine::Ref<ui::TurnButton> m_turnLeftButton;
    engine::Ref<ui::TurnButton> m_turnRightButton;
    float m_blinkDistance;
    float m_activatedTime;
    bool m_touchTurnMode;
    bool m_tutorial;
    bool m_onKeepTurnButton = false;
    float m_turnButtonTimer = 0;
};

}  // namespace hud
