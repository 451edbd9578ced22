#pragma once

#include "menu/lobby/screen_lobby.h"
#include "menu/lobby/widget_records.h"
#include "menu/screen_params.h"
#include "menu/social/widget_tournament_info.h"

/// The lobby of a tournament: its level and the time left, beside everyone's scores.
class Screen_LevelTournament : public Screen_Lobby {
public:
    using Params = LevelTournamentParams;

    ui::TextButton::InspectorParams2 _ButtonResults;  ///< In the place of Play once it is over.
    engine::Ref<Widget_TournamentInfo> _TournamentInfoWidget;
    ui::InspectorPos _TournamentInfoPos;
    engine::Ref<Widget_RecordsTournament> _RecordsTournamentWidget;
    AUTHORED_FIELDS_AFTER(Screen_Lobby, _ButtonResults, _TournamentInfoWidget, _TournamentInfoPos,
                          _RecordsTournamentWidget)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;

private:
    void UpdateWidgets() override;
    void OnRunStarting() override;

    std::shared_ptr<ks::Tournament> m_tournament;
    engine::Ref<Widget_TournamentInfo> m_tournamentInfoWidget;
};
