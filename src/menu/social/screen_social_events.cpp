/*
 * Fills the tournament tab and carries a join from the button to the level. ShowEvents takes the
 * current tournament, records whether it is alive and draws the matching state; UpdateEvents
 * rebuilds the tab when that changes. JoinTournament checks the login, the permission and the
 * money before it sends a request, which FollowJoin then polls from the screen's update. The fee
 * is spent in EnterTournament, after the server has confirmed.
 */
#include <algorithm>

#include "account/account.h"
#include "core/app.h"
#include "core/constants.h"
#include "level/level_desc.h"
#include "menu/social/screen_social.h"
#include "online/server/game_server_helper.h"
#include "online/tournaments/multiplayer.h"

void Screen_Social::ShowEvents() {
    page().CreateImageGroups(_EventsTab._ImageGroups);
    page().CreateTexts(_EventsTab._Texts);
    m_tournament = ks::Multiplayer::GetCurrentTournament();
    m_tournamentAlive = m_tournament && m_tournament->alive();
    if (!m_tournament) {
        page().CreateImages(_EventsTab._NoTournamentImages);
        page().CreateTexts(ks::Multiplayer::setUp() ? _EventsTab._NoTournamentTexts : _EventsTab._NotSetUpTexts);
        return;
    }

    if (const auto timer = InstantiateGui(_EventsTab._TourtamentTimerButtonWidget)) {
        timer->Init(m_tournament->timeLeft(), {}, _EventsTab._TourtamentTimerButtonPos, rect(), m_tabLayer);
        m_tabWidgets.emplace_back(timer.get());
    }
    CreatePrizes();
    if (m_tournamentAlive) {
        m_tournament->joined() ? CreateOwnPlace() : CreateJoinButtons();
    } else if (m_tournament->joined() || m_tournament->waitResults()) {
        CreateJudging();
    } else if (m_tournament->waitForStart()) {
        m_judgingTimer = page().CreateTimer(m_tournament->timeToStartLeft(), _EventsTab._JudgingTimer);
    }
}

void Screen_Social::CreatePrizes() {
    const auto& prizes = m_tournament->prizes();
    const auto& places = _EventsTab._TournamentRewardsPos;
    // Five prizes with three authored spots give three cards, for the first three prizes.
    for (std::size_t i = 0; i < std::min(prizes.size(), places.size()); ++i) {
        const auto card = InstantiateGui(_EventsTab._TournamentRewardWidget);
        if (!card) return;
        card->Init(prizes[i], places[i], rect(), m_tabLayer);
        m_tabWidgets.emplace_back(card.get());
    }
}

void Screen_Social::CreateJoinButtons() const {
    if (!ks::Multiplayer::joinOffered()) return;
    // For a VIP this button stands alone and joins for free: JoinTournament ignores the choice of
    // currency then.
    page().CreateButton(_EventsTab._ButtonJoinCash, {JOIN, false});
    if (App::account().HasVIP()) {
        page().CreateImage(_EventsTab._VIPImage);
        return;
    }
    page().CreateButton(_EventsTab._ButtonJoinCoins, {JOIN, true});
    page().CreateMoney(m_tournament->joinCost().cash(), _EventsTab._JoinCashCost);
    page().CreateMoney(m_tournament->joinCost().coins(), _EventsTab._JoinCoinsCost);
}

void Screen_Social::CreateOwnPlace() const {
    page().CreateImages(_EventsTab._PlaceImages);
    page().CreateText(_EventsTab._PlaceText);
    page().CreateText(std::to_string(m_tournament->GetMyPlace()), _EventsTab._PlaceNumber);
    page().CreateButton(_EventsTab._ButtonRatings, RATINGS);
}

void Screen_Social::CreateJudging() {
    page().CreateImages(_EventsTab._JudgingImages);
    page().CreateTexts(_EventsTab._JudgingTexts);
    m_judgingTimer = page().CreateTimer(m_tournament->resultsTimeLeft(), _EventsTab._JudgingTimer);
}

void Screen_Social::UpdateEvents() {
    if (m_judgingTimer) m_judgingTimer->Update();
    if (m_tournament && m_tournament->alive() != m_tournamentAlive) ShowTab(Tab::Events);
}

void Screen_Social::JoinTournament(bool forCoins) {
    if (m_joinTournamentRequest || !m_tournament || !ks::Multiplayer::joinOffered()) return;
    if (ks::Facebook::loginOffered()) {
        return CreateYesNoDialog("You need login into Facebook to play", " tournament. Would you like to login?",
                                 LOGIN);
    }
    if (!ks::Multiplayer::CanJoinTournament(m_tournament->id())) return;

    // Clears the price of an earlier attempt; for a VIP it stays empty, and EnterTournament then
    // spends nothing.
    m_joinCost.reset();
    if (!App::account().HasVIP()) {
        const ks::Money fees = m_tournament->joinCost();
        // With fees of 5 cash and 300 coins, paying in coins costs 0 cash and 300 coins, paying in
        // cash 5 cash and 0 coins.
        m_joinCost = forCoins ? ks::Money(0, fees.coins()) : ks::Money(fees.cash(), 0);
        if (App::account().money().Insufficient(*m_joinCost)) return CreateNoEnoughMoneyDialog(*m_joinCost);
    }
    ks::GameServerHelper::DropConnectionTimer();
    m_joinTournamentRequest = ks::GameServerHelper::JoinTournament(m_tournament->id());
    // Without a request no wait window may open, as FollowJoin would not run to close it, and the
    // account notes no join.
    if (!m_joinTournamentRequest) return;
    App::account().OnJoinTournament(m_tournament->id(), m_joinCost);
    CreateWaitWindow();
}

// The timeout is tested last, so a late answer that is there by this update still counts. A Done
// status isn't enough by itself: until the tournament also reads as joined, the wait goes on.
void Screen_Social::FollowJoin() {
    using Status = ks::GameServer_Azure::RequestStatus;
    const Status status = m_joinTournamentRequest->status();
    if (!m_tournament) {
        EndJoin();
    } else if (status == Status::Error) {
        EndJoin();
        CreateOkDialog("An error occurred", "");
    } else if (status == Status::Done && m_tournament->joined()) {
        EndJoin();
        EnterTournament();
    } else if (waitTime() > ks::Constants::waitMultiplayerJoinTime()) {
        EndJoin();
        CreateTimeoutDialog();
    }
}

// Dropping the request also frees the Back button and lets the player ask again, so each outcome
// passes through here before its dialog or level.
void Screen_Social::EndJoin() {
    m_joinTournamentRequest.reset();
    DestroyWaitWindow();
}

void Screen_Social::EnterTournament() {
    if (m_joinCost) App::account().SpendMoney(*m_joinCost);
    ks::Multiplayer::SetJoinedTournament(m_tournament->id());
    // Saved after both the fee and the joined tournament are set, and before the level takes over.
    App::account().Save();
    LevelDesc::tournamentID = m_tournament->id();
    App::StartGameLevel(m_tournament->level());
}
