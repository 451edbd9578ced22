/*
 * Shows how a tournament ended and books its prize when the button is pressed. Init hands the
 * tournament to the button's event and OnEvent takes it back from there, so the window has no
 * field for it.
 */
#include "menu/social/window_tournament_results.h"

#include "account/account.h"
#include "core/app.h"
#include "online/tournaments/multiplayer.h"

namespace {

constexpr const char* TAKE_REWARD = "takeReward_tournamentResultsWindow";

}  // namespace

void Window_TournamentResults::Init(const std::shared_ptr<ks::Tournament>& tournament, ui::LayerManager& layers) {
    if (!InitWindow(layers, "tournamentResults_window")) return;
    const auto prize = tournament ? tournament->finalPrize() : std::nullopt;
    // A prize record with noPrize set still gives a place to show, but no reward widget or sound.
    const bool won = prize && !prize->noPrize;
    CreateButton(won ? _ButtonTakeReward : _ButtonClose, {TAKE_REWARD, tournament});
    if (prize) CreateText(std::to_string(prize->finalPlace), _Place);
    if (won) {
        CreateWidget(_TournamentRewardWidget, _TournamentRewardPos, *prize);
        ui::UI::PlaySound(_RewardSound);
    }
}

void Window_TournamentResults::OnEvent(const ui::Event& e) {
    if (e.name() != TAKE_REWARD) return;
    const auto tournament = e.param().Shared<ks::Tournament>();
    // Without a final prize nothing is claimed or saved, but the window still closes.
    if (const auto prize = tournament ? tournament->finalPrize() : std::nullopt) {
        ks::Multiplayer::OnClaimTournamentPrize(tournament->id());
        App::account().ClaimTournamentReward(tournament->id(), prize->money, prize->itemID);
        App::account().Save();
    }
    CloseWindow();
}
