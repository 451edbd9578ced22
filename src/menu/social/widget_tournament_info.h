#pragma once

#include "menu/widgets/widget.h"

namespace ks {
class Tournament;
}

/// The player's place in a tournament and the time that is left, with an optional button to its prizes.
class Widget_TournamentInfo : public Widget {
public:
    ui::TextButton::InspectorParams2 _ButtonRewards;
    ui::TimeControl::InspectorParams _Timer;
    ui::StaticText::InspectorParams _Place;  ///< Its own text shows until the player has joined.
    AUTHORED_FIELDS_AFTER(Widget, _ButtonRewards, _Timer, _Place)

    void Init(const ks::Tournament& tournament, bool showButton, const ui::InspectorPos& pos, const ui::Rect& parent,
              ui::Layer* layer);
    void ManualUpdate() override;
    void ManualDestroy() override;

private:
    engine::Ref<ui::TextButton> m_button;
    engine::Ref<ui::TimeControl> m_timer;
};
