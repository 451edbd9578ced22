/*
 * Starts the online parts in a fixed order, updates them once a frame and rebuilds the ones that
 * depend on the profile after a cloud load. Facebook is watched through its passport number: when
 * it differs from the last one seen, `ShareSocialChanges` hands the player, the friends and the
 * login on to the scores, the preferences and the game server.
 */
#include "core/app/online_services.h"

#include <utility>

#include "account/account.h"
#include "account/rewards/reward_manager.h"
#include "account/scores.h"
#include "account/shop/sale_manager.h"
#include "core/app.h"
#include "core/notification_center.h"
#include "online/ads/ad_manager.h"
#include "online/friends/opponents.h"
#include "online/server/game_server_helper.h"
#include "online/share/share.h"
#include "online/social/facebook.h"
#include "online/tournaments/multiplayer.h"

namespace ks {

OnlineServices::OnlineServices() : m_scores(std::make_unique<Scores>()), m_opponents(std::make_unique<Opponents>()) {}

OnlineServices::~OnlineServices() = default;

void OnlineServices::Init() {
    RewardManager::Reset();
    GameServer_Azure::Init(App::SERVER_API_NAME);
    GameServerHelper::SendGameData(true);
    App::Stat_AddSystem(m_engineStat);
    Facebook::Init();
    // The complement differs from any number, 0 becoming -1 for example, so a plain comparison is
    // enough and no separate first-time flag is needed.
    m_facebookPassport = ~Facebook::passport();  // so that the first frame sees a change
    AddFacebookStats();
    m_scores->Init();
    m_opponents->Init();
    Multiplayer::Init();
    NotificationCenter::Init();
    bmor::ads::AdManager::Init();
    bmor::ads::AdManager::SetExperience(App::account().mission()->rank());
    App::Stat_SendCheckedInstall();
    Share::Init();
    SaleManager::Init();
    bmor::ads::AdManager::LoadAppLaunch();
}

// Facebook is updated before its changes are shared, and these before the opponents and the game
// server run, so a new login reaches them within the same frame.
void OnlineServices::ManualUpdate() {
    AddFacebookStats();
    Facebook::ManualUpdate();
    ShareSocialChanges();
    m_opponents->ManualUpdate();
    Multiplayer::ManualUpdate();
    GameServer_Azure::ManualUpdate();
    GameServerHelper::ManualUpdate();
    bmor::ads::AdManager::ManualUpdate();
}

void OnlineServices::OnApplicationPause(bool pause) {
    NotificationCenter::OnPause(pause);
    bmor::ads::AdManager::OnPause(pause);
    if (!Facebook::connecting()) bmor::ads::AdManager::LoadAppResume();
    if (!pause) GameServerHelper::DropConnectionTimer();
    // A return always sends. On the way out data is sent only if the profile has moved on: with
    // version 7 sent last, a counter of 7 sends nothing and 8 does.
    if (!pause || GameServerHelper::lastSentVersion() < App::prefs().versionCounter()) {
        GameServerHelper::SendGameData(false);
    }
    GameServer_Azure::OnPause(pause);
}

// Replaces the objects behind `scores()` and `opponents()`, so references taken earlier dangle
// from here on.
void OnlineServices::Reload() {
    bmor::ads::AdManager::SetExperience(App::account().mission()->rank());
    RewardManager::Reset();
    Multiplayer::Reset();
    m_scores = std::make_unique<Scores>();
    m_scores->Init();
    // The passport has not changed, so `ShareSocialChanges` would not give the new scores the
    // player's name.
    if (Facebook::hasPlayer()) m_scores->SetPlayerData(Facebook::player()->name());
    m_opponents = std::make_unique<Opponents>();
    m_opponents->Init();
}

// Tried at the start and then in every frame, because Facebook may become ready later. The flag
// keeps the receiver from being added twice.
void OnlineServices::AddFacebookStats() {
    if (m_facebookStatsAdded || !Facebook::initialized()) return;
    m_facebookStat.Init();
    App::Stat_AddSystem(m_facebookStat);
    m_facebookStatsAdded = true;
}

// Relies on the passport changing whenever the player, the friend list or the login does; a change
// that left it alone would not be passed on.
void OnlineServices::ShareSocialChanges() {
    if (Facebook::passport() == m_facebookPassport) return;
    if (const Facebook::PlayerPtr me = Facebook::player()) {
        m_scores->SetPlayerData(me->name());
        App::prefs().SetFacebookID(me->id());
    }
    if (Facebook::hasFriendList()) {
        // Friends are handed over even without a whole login, while the access token below needs
        // one.
        GameServer_Azure::SetOpponents(Facebook::friendIDs());
        // The game server knows the player by a whole login only.
        if (Facebook::connected() && Facebook::hasPlayer()) {
            GameServer_Azure::SetAuth(GameServer_Azure::PROVIDER, Facebook::accessToken());
            m_authShared = true;
        }
    }
    // A login undone, as one reported to the player as failed, takes back what the game server was given of it.
    if (!Facebook::connected() && std::exchange(m_authShared, false)) GameServer_Azure::DropAuth();
    m_facebookPassport = Facebook::passport();
}

}  // namespace ks
