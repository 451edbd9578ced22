/*
 * Fills the widget once in Init, after which ManualUpdate drives the count-down. ManualDestroy
 * hides the controls instead of deleting them, since they belong to the layer.
 */
#include "menu/social/widget_tournament_info.h"

#include "menu/screen_params.h"
#include "online/tournaments/tournament.h"

void Widget_TournamentInfo::Init(const ks::Tournament& tournament, bool showButton, const ui::InspectorPos& pos,
                                 const ui::Rect& parent, ui::Layer* layer) {
    if (!InitWidget(pos, parent, layer)) return;
    CreateText(tournament.joined() ? std::to_string(tournament.GetMyPlace()) : _Place._Text, _Place);
    if (showButton) m_button = CreateButton(_ButtonRewards, {"screen_social", SocialParams{SocialTab::Events}});
    m_timer = CreateTimer(_Timer);
    // A tournament that is over gets no time set here.
    if (tournament.alive()) m_timer->setTime(tournament.timeLeft());
}

void Widget_TournamentInfo::ManualUpdate() {
    if (m_timer) m_timer->Update();
}

void Widget_TournamentInfo::ManualDestroy() {
    // Null when Init was told to show no button.
    if (m_button) {
        m_button->setVisible(false);
        m_button->setEnabled(false);
    }
    if (m_timer) m_timer->setVisible(false);
}
