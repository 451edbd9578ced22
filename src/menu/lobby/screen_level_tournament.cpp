/*
 * Builds a tournament's lobby from the tournament in the parameter, offering play or results by
 * whether it is still alive. The base's hooks then refresh the info widget and mark a starting run
 * with the tournament's identifier.
 */
#include "menu/lobby/screen_level_tournament.h"

#include "level/level_desc.h"
#include "online/tournaments/tournament.h"

void Screen_LevelTournament::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    m_tournament = param.ValueOr(Params()).tournament;
    const Names names{.layer = "levelTournament_screen",
                      .play = "startLevel_levelTournamentScreen",
                      .close = "close_levelTournamentScreen",
                      .login = "loginIntoFacebook_levelTournamentScreen",
                      .loggedIn = "loggedIntoFacebook_levelTournamentScreen",
                      .chargeEnergy = "chargeEnergy_levelTournamentScreen"};
    if (!InitLobby(names, {"screen_levelTournament", param}, m_tournament ? m_tournament->level() : nullptr)) return;
    if (!m_tournament) return;

    if (m_tournament->alive()) {
        // The button fires the same name that InitLobby received in names.
        CreateButton(_ButtonPlay, names.play);
    } else {
        CreateButton(_ButtonResults, {"screen_social", SocialParams{SocialTab::Events}});
    }
    m_tournamentInfoWidget = CreateWidget(_TournamentInfoWidget, _TournamentInfoPos, *m_tournament, true);
    CreateRecords(_RecordsTournamentWidget, *m_tournament);
}

void Screen_LevelTournament::UpdateWidgets() {
    // Null when Init returned before creating it, as it does without a tournament.
    if (m_tournamentInfoWidget) m_tournamentInfoWidget->ManualUpdate();
}

// tournamentID is a static of LevelDesc, shared by all levels, so it is set at the moment a run
// starts.
void Screen_LevelTournament::OnRunStarting() { LevelDesc::tournamentID = m_tournament->id(); }
