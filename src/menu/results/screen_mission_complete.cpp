/*
 * Shows a finished mission and settles it with the account. Init fills the energy, then pays the
 * mission through CompleteOnce and only afterwards draws the shown state, which may by then no
 * longer be the account's current mission. Continue leads to the rank screen with its new-rank
 * show. Share leaves for the picture post and hands over m_params, so coming back runs Init again
 * with the same mission; CompleteOnce has to tolerate that.
 */
#include "menu/results/screen_mission_complete.h"

#include "account/account.h"
#include "core/app.h"
#include "menu/cards/mission_cards.h"
#include "menu/cards/reward_cards.h"
#include "menu/map/screen_map.h"
#include "online/ads/ad_manager.h"
#include "online/games/social.h"

namespace {

constexpr const char* CONTINUE = "continue";
constexpr const char* SHARE = "share_missionCompleteScreen";

// The blink is given the energy from before the charge, so it has to come first.
void FillEnergy() {
    ks::Account& account = App::account();
    Screen_Map::ShowBlinkCharging(account.energy());
    account.ChargeEnergy(account.maxEnergy());
    account.Save();
}

/// The last mission stays current after it is paid, so only the mark tells that this has been done.
void CompleteOnce(const ks::MissionState& shown) {
    ks::Account& account = App::account();
    // A repeated visit stops here in one of two ways: the account has moved on to another mission,
    // or the last mission is still current but carries the mark.
    if (account.mission()->uid() != shown.uid() || account.mission()->missionCompleteShown()) return;
    // Must precede CompleteMission, after which mission() may already be the next one and would
    // get the mark instead.
    account.mission()->SetMissionCompleteShown();
    account.CompleteMission();

    // Read after CompleteMission, so this is the rank of the mission that is current now, not of
    // the one on show.
    const int rank = account.mission()->rank();
    App::social().OnRankReached(rank);
    App::social().Save();
    account.Save();
    bmor::ads::AdManager::SetExperience(rank);
}

}  // namespace

void Screen_MissionComplete::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    if (!param.As<Params>()) return;
    m_params = *param.As<Params>();
    FillEnergy();
    if (!CreateLayer("missionComplete_screen")) return;
    CreateButton(_ButtonContinue, CONTINUE);

    const ks::MissionState* state = m_params.missionState.get();
    // Without a mission there is nothing to pay or show, but the background and the Continue
    // button still let the player go on.
    if (!state || !state->mission()) {
        CreateImage(_Background);
        return;
    }
    CompleteOnce(*state);
    ShowMission(*state);
}

void Screen_MissionComplete::OnEvent(const ui::Event& e) {
    if (e.name() == CONTINUE) return FireEvent({"screen_rank", RankParams{.newRank = true}});
    if (e.name() == SHARE) return Share();
    Screen::OnEvent(e);
}

void Screen_MissionComplete::ShowMission(const ks::MissionState& state) const {
    CreateDecor();
    CreateText(std::to_string(state.rank()), _RankNumber);
    CreateImage(state.mission()->_RankIconBig, _RankIconPos);
    CreateWidget(_MissionWidget, _MissionPos, &state);
    CreateWidget(_RewardsWidget, _RewardsPos, ks::Reward(state.mission()->_Reward));
    CreateWidget(_ShareButton, _ShareButtonPos, SHARE, 0);
    ui::UI::PlaySound(_Sound);
}

void Screen_MissionComplete::Share() const {
    const auto& state = m_params.missionState;
    if (!state || !state->mission()) return;
    const Widget_Post_Rank::Params page{state->mission()->_RankIconBig, state->rank()};
    const std::string message = "Rank " + std::to_string(App::account().mission()->rank()) + " reached!";
    FireEvent({"screen_picturePost", PicturePostParams{.message = message,
                                                       .widgets = PicturePostParams::Pages(_RankPostWidgets, page),
                                                       .returnScreen = "screen_missionComplete",
                                                       .returnScreenParams = m_params}});
}
