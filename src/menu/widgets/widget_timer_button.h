#pragma once

#include "menu/widgets/widget.h"

/// A button with a count-down, for things that end: offers and tournaments.
class Widget_TimerButton : public Widget {
public:
    ui::TextButton::InspectorParams2 _Button;
    ui::TimeControl::InspectorParams _Timer;
    AUTHORED_FIELDS_AFTER(Widget, _Button, _Timer)

    void Init(ks::TimeSpan time, const ui::Event& e, const ui::InspectorPos& pos, const ui::Rect& parent,
              ui::Layer* layer);
    void SetTime(ks::TimeSpan time);
    /// For good.
    void HideTimer();

    void ManualUpdate() override;
    /// The button and the count-down go; the decoration stays on the layer.
    void ManualDestroy() override;

private:
    engine::Ref<ui::TextButton> m_button;
    engine::Ref<ui::TimeControl> m_timer;
};
